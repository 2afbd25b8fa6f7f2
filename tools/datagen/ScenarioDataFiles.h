#pragma once

#include "core/common/Result.h"

#include <filesystem>

namespace terravik::datagen {

// The shared data that scenarios draw on: "armies.dat" (the unit types), "race.nm",
// "citnames.dat" and "rnames.dat", in the game's formats and Windows-1251.
Status writeScenarioDataFiles(const std::filesystem::path& folder);

} // namespace terravik::datagen
