#pragma once

#include "core/check/ScenarioProblems.h"
#include "core/common/Result.h"

#include <filesystem>
#include <vector>

namespace terravik {

// Reads a scenario's descriptor and the files it names, as far as they can be read without
// leaving the scenario's folder, and lists its problems (see findScenarioProblems), the data
// file names with a folder part first. A descriptor that does not exist, or a data file that
// cannot be read or is malformed, is an error naming the file.
Result<std::vector<ScenarioProblem>> checkScenarioFiles(const std::filesystem::path& descriptor);

} // namespace terravik
