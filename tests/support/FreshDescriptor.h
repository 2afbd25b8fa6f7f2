#pragma once

#include "core/text/Cp1251.h"

#include <string>
#include <vector>

namespace terravik::test {

// The descriptor a scenario saved afresh gets, byte for byte: its data files named after
// `base`, the settings of a new scenario, the map's size and race `player` alone taking part.
inline std::string freshDescriptor(const std::string& base, int width, int height, int player) {
    std::vector<std::string> lines = {
        "[Files]",
        "Map=" + base + ".map",
        "Cities=" + base + ".cts",
        "Units=" + base + ".uts",
        "Armies=Armies.dat",
        "Races=race.nm",
        "Captains=Captain.nm",
        "Randomnames=rnames.dat",
        "Autor=Народ",
        "Description=Просто еще один сценарий...",
        "Money=10000",
        "[MapSize]",
        "X=" + std::to_string(width),
        "Y=" + std::to_string(height),
        "[Races]",
    };
    for (int race = 1; race <= 10; ++race)
        lines.push_back(std::to_string(race) + (race == player ? "=yes" : "=no"));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return encodeCp1251(text);
}

} // namespace terravik::test
