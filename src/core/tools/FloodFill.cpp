#include "core/tools/FloodFill.h"

#include "core/map/CellCodes.h"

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

void CellRegion::add(MapCell cell) {
    std::uint8_t& inside = m_inside[indexOf(cell)];
    if (inside != 0)
        return;
    inside = 1;
    ++m_count;
    m_box = m_box.united(CellRect::spanning(cell, cell));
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
    auto fits = [&](int x, int y) {
        return TerrainOfCode[grid.Base[TMapGrid::cellIndex(x, y)]] == terrain &&
               !region.contains({x, y});
    };
    std::vector<MapCell> seeds{start};
    while (!seeds.empty()) {
        MapCell seed = seeds.back();
        seeds.pop_back();
        if (!fits(seed.x, seed.y))
            continue;
        int top = seed.y;
        while (top > room.top && fits(seed.x, top - 1))
            --top;
        int bottom = seed.y;
        while (bottom < room.bottom && fits(seed.x, bottom + 1))
            ++bottom;
        for (int y = top; y <= bottom; ++y)
            region.add({seed.x, y});
        for (int x : {seed.x - 1, seed.x + 1}) {
            if (x < room.left || x > room.right)
                continue;
            // One seed for each run of fitting cells beside this one.
            bool inRun = false;
            for (int y = top; y <= bottom; ++y) {
                bool fit = fits(x, y);
                if (fit && !inRun)
                    seeds.push_back({x, y});
                inRun = fit;
            }
        }
    }
    return region;
}

} // namespace terravik
