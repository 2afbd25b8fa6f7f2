#pragma once

#include "core/rules/TileRules.h"
#include "core/text/Cp1251.h"
#include "support/TempFolder.h"

namespace terravik::test {

// The smallest set of shared data files that start-up accepts.
inline void writeMinimalDataFolder(const TempFolder& folder) {
    TileRuleTable rules;
    for (auto& rule : rules.rules)
        rule.Pattern.fill(255); // never fits
    folder.write("Icons.how", formatTileRules(rules));
    folder.write("Army.nm", encodeCp1251("Пехота\r\nАртиллерия\r\n"));
    folder.write("armies.dat", std::string(3600, '\0')); // 15 unit types of 240 bytes
}

} // namespace terravik::test
