#pragma once

// The scenarios the benchmarks measure on: the shipped data folder, a painted full-size map
// and full city and army tables.

#include "core/flows/Startup.h"
#include "core/map/CellCodes.h"
#include "core/session/Session.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace terravik::bench {

inline std::filesystem::path shippedDataFolder() {
    return TERRAVIK_BENCH_DATA_DIR;
}

// Sea with discs of every terrain, rivers and roads wandering across.
inline void paintMap(TMapGrid& grid) {
    grid.NewMap(GridColumns, GridRows, codes::Water, {GridColumns, GridRows});
    RandomSource random;
    random.seed(17);
    const std::array<std::uint8_t, 6> terrains = {codes::Land,   codes::Land,   codes::Desert,
                                                  codes::Forest, codes::Arctic, codes::Mountains};
    for (int disc = 0; disc < 120; ++disc) {
        int cx = 1 + random.below(GridColumns), cy = 1 + random.below(GridRows);
        int radius = 3 + random.below(25);
        std::uint8_t code = terrains[std::size_t(random.below(int(terrains.size())))];
        for (int x = cx - radius; x <= cx + radius; ++x)
            for (int y = cy - radius; y <= cy + radius; ++y)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius &&
                    TMapGrid::inRoom(x, y))
                    grid.SetCell(x, y, code);
    }
    for (int walk = 0; walk < 60; ++walk) {
        int x = 1 + random.below(GridColumns), y = 1 + random.below(GridRows);
        std::uint16_t code = walk % 2 ? codes::River : codes::RoadBrush;
        for (int step = 0; step < 200; ++step) {
            grid.SetCell(x, y, code);
            x += random.below(3) - 1;
            y += random.below(3) - 1;
        }
    }
}

inline std::unique_ptr<TMapGrid> paintedMap() {
    auto grid = std::make_unique<TMapGrid>();
    paintMap(*grid);
    return grid;
}

// A session started on the shipped data as the editor starts: a failure stops the run, as
// every figure after it would measure nothing.
inline std::unique_ptr<Session> startedSession() {
    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, shippedDataFolder(), 800);
    if (!started) {
        std::fprintf(stderr, "start-up failed: %s\n", started.message().c_str());
        std::exit(1);
    }
    return session;
}

// The painted map at full size with 400 cities and 500 armies, spread over the map, each on
// its own cell, so that every lookup by cell has the whole table to go through.
inline void fillScenario(Session& session) {
    paintMap(session.Map);
    session.Scn.MapW = GridColumns;
    session.Scn.MapH = GridRows;
    session.Map.RebuildPreviews(session.Scn.mapSize());
    session.Cities.ClearCities();
    session.Armies.ClearArmies();
    for (int i = 0; i < MaxCities; ++i) {
        int x = 1 + (i * 37) % GridColumns, y = 1 + (i * 53) % GridRows;
        session.Map.SetCell(x, y, codes::City);
        session.Cities.AddCity(x, y, "Город " + std::to_string(i + 1), std::uint8_t(1 + i % 10),
                               std::uint8_t(1 + i % 5), 0);
    }
    for (int i = 0; i < MaxArmies; ++i)
        session.Armies.AddArmy(std::uint8_t(i % 15), std::uint8_t(i % 10),
                               1 + (i * 41) % GridColumns, 1 + (i * 29) % GridRows,
                               std::uint16_t(i), "Армия " + std::to_string(i + 1));
}

} // namespace terravik::bench
