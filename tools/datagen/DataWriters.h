#pragma once

#include "core/common/Result.h"

#include <filesystem>

namespace terravik::datagen {

// Each writer puts one file (or folder) of the shipped data set into `folder`, which exists.
Status writeTerrainSheet(const std::filesystem::path& folder); // "terrain.bmp"
Status writeUnitSheet(const std::filesystem::path& folder);    // "units.bmp"
Status writeFlagSheet(const std::filesystem::path& folder);    // "flags.bmp"
Status writeRoadSheet(const std::filesystem::path& folder);    // "Roads.bmp"
Status writeTileRules(const std::filesystem::path& folder);    // "Icons.how"
Status writeKindNames(const std::filesystem::path& folder);    // "Army.nm"
// "Scenario/" with the sample scenarios; needs the rules and the scenario data files first.
Status writeScenarioFolder(const std::filesystem::path& folder);
Status writeConfiguration(const std::filesystem::path& folder); // "mapkraft.ini"

} // namespace terravik::datagen
