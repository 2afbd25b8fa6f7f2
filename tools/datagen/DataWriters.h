#pragma once

#include "core/common/Result.h"
#include "core/editing/PopulateScenario.h"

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
// One sample scenario of "Scenario/", made from `seed`; refused, naming the sample, when its
// opening view would not show land and cities.
struct SampleScenario {
    const char* baseName;
    int width, height;
    PopulationPlan plan;
    std::uint64_t seed;
    const char* description;
};
Status writeSampleScenario(const std::filesystem::path& folder, const SampleScenario& sample);
Status writeConfiguration(const std::filesystem::path& folder); // "mapkraft.ini"

} // namespace terravik::datagen
