#pragma once

#include "core/text/Cp1251.h"

#include <string>

namespace terravik::test {

// The descriptor a scenario saved afresh gets, byte for byte: its data files named after
// `base`, the settings of a new scenario, the map's size and race `player` alone taking part.
inline std::string freshDescriptor(const std::string& base, int width, int height, int player) {
    std::string text = "[Files]\r\n"
                       "Map=" +
                       base +
                       ".map\r\n"
                       "Cities=" +
                       base +
                       ".cts\r\n"
                       "Units=" +
                       base +
                       ".uts\r\n"
                       "Armies=Armies.dat\r\n"
                       "Races=race.nm\r\n"
                       "Captains=Captain.nm\r\n"
                       "Randomnames=rnames.dat\r\n"
                       "Autor=Народ\r\n"
                       "Description=Просто еще один сценарий...\r\n"
                       "Money=10000\r\n"
                       "[MapSize]\r\n"
                       "X=" +
                       std::to_string(width) +
                       "\r\n"
                       "Y=" +
                       std::to_string(height) +
                       "\r\n"
                       "[Races]\r\n";
    for (int race = 1; race <= 10; ++race)
        text += std::to_string(race) + (race == player ? "=yes\r\n" : "=no\r\n");
    return encodeCp1251(text);
}

} // namespace terravik::test
