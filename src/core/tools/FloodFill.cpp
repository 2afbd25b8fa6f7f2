#include "core/tools/FloodFill.h"

#include "core/map/CellCodes.h"

#include <algorithm>
#include <array>

namespace terravik {

namespace {

constexpr int NoTerrain = -1;

// Each code's terrain: a class, one of codes 256.. for a code of no class, none for a city.
constexpr std::array<int, 256> terrainTable() {
    std::array<int, 256> terrain{};
    const CodeSet* classes[] = {&codes::WaterClass,  &codes::LandClass,   &codes::DesertClass,
                                &codes::ForestClass, &codes::ArcticClass, &codes::MountainClass};
    for (int code = 0; code < 256; ++code) {
        terrain[std::size_t(code)] = 256 + code;
        for (int c = 0; c < 6; ++c)
            if (classes[c]->contains(code))
                terrain[std::size_t(code)] = c;
    }
    terrain[codes::City] = NoTerrain;
    return terrain;
}

constexpr std::array<int, 256> TerrainOfCode = terrainTable();

} // namespace

CellRegion::CellRegion(const CellRect& map)
    : m_map(map), m_inside(std::size_t(map.width()) * std::size_t(map.height()), 0) {}

void CellRegion::addRun(int x, int top, int bottom) {
    std::uint8_t* marks = m_inside.data() + indexOf({x, top});
    std::fill(marks, marks + (bottom - top + 1), std::uint8_t(1));
    m_count += bottom - top + 1;
    m_box = m_box.united({x, top, x, bottom});
}

bool sameTerrain(std::uint8_t a, std::uint8_t b) {
    return TerrainOfCode[a] != NoTerrain && TerrainOfCode[a] == TerrainOfCode[b];
}

// Runs down the columns, which the layers hold contiguously: each run found is marked whole,
// and the columns beside it are searched for runs not yet marked.
CellRegion floodRegion(const TMapGrid& grid, const CellRect& map, MapCell start) {
    CellRect room = map.intersected({1, 1, GridColumns, GridRows});
    CellRegion region(room);
    if (!room.contains(start))
        return region;
    const int terrain = TerrainOfCode[grid.GetBase(start.x, start.y)];
    if (terrain == NoTerrain)
        return region;
    // A column's cells and marks from the room's top row on.
    auto ground = [&](int x) { return grid.Base.data() + TMapGrid::cellIndex(x, room.top); };
    auto fits = [&](const std::uint8_t* codes, const std::uint8_t* marks, int row) {
        return marks[row] == 0 && TerrainOfCode[codes[row]] == terrain;
    };
    const int rows = room.height();
    std::vector<MapCell> seeds{{start.x, start.y - room.top}};
    while (!seeds.empty()) {
        const MapCell seed = seeds.back();
        seeds.pop_back();
        const std::uint8_t* codes = ground(seed.x);
        const std::uint8_t* marks = region.column(seed.x);
        if (!fits(codes, marks, seed.y))
            continue;
        int top = seed.y;
        while (top > 0 && fits(codes, marks, top - 1))
            --top;
        int bottom = seed.y;
        while (bottom + 1 < rows && fits(codes, marks, bottom + 1))
            ++bottom;
        region.addRun(seed.x, room.top + top, room.top + bottom);
        for (int x : {seed.x - 1, seed.x + 1}) {
            if (x < room.left || x > room.right)
                continue;
            const std::uint8_t* besideCodes = ground(x);
            const std::uint8_t* besideMarks = region.column(x);
            // One seed for each run of fitting cells beside this one.
            bool inRun = false;
            for (int row = top; row <= bottom; ++row) {
                const bool fit = fits(besideCodes, besideMarks, row);
                if (fit && !inRun)
                    seeds.push_back({x, row});
                inRun = fit;
            }
        }
    }
    return region;
}

} // namespace terravik
