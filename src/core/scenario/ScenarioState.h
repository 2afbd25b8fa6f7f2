#pragma once

#include "core/map/MapGrid.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace terravik {

inline constexpr int PlayerRaceCount = 10; // races 1..10 can take part
inline constexpr char DefaultDescription[] = "Просто еще один сценарий...";
inline constexpr char DefaultAuthor[] = "Народ";
inline constexpr std::int32_t DefaultMoney = 10000;

// What the descriptor of the open scenario holds, and whether it changed since it was
// last loaded, saved or created.
struct ScenarioState {
    std::string ScnDir; // the scenario's folder ending in a separator; empty until first saved
    std::string ScnName;
    std::string MapFileName;
    std::string CitiesFileName;
    std::string ArmiesFileName;
    std::int32_t MapW = 0;
    std::int32_t MapH = 0;
    // Whether the descriptor gave each side of the size as a number. A side it left out or
    // wrote unreadably holds the reader's default until opening takes the map file's.
    bool MapWRead = true;
    bool MapHRead = true;
    std::int32_t ScnMoney = DefaultMoney;
    std::string ScnAuthor = DefaultAuthor;
    std::string ScnDescription = DefaultDescription;
    std::array<bool, PlayerRaceCount + 1> RaceOn{}; // index 1..10; 0 is never used
    bool Modified = false;

    PreviewSize mapSize() const { return {MapW, MapH}; }
    // One of the scenario's files: a bare name inside ScnDir.
    std::filesystem::path filePath(const std::string& name) const;
    bool raceOn(int race) const { return RaceOn[std::size_t(race)]; }
};

} // namespace terravik
