#pragma once

#include "core/common/Result.h"
#include "core/session/SharedDataFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

// race.nm is opened by its bare name, so it follows the working directory that the scenario
// file dialogs leave behind; its letter case does not matter.
std::filesystem::path raceNameFilePath();

// Every line of race.nm in UTF-8, empty lines included.
using RaceNameLines = Result<std::vector<std::string>>;
RaceNameLines readRaceNameFile();

// The items of a race or owner list: item i stands for race index i, so lines past the
// eleventh, which would name races that do not exist, are left out.
std::vector<std::string> raceListItems(std::vector<std::string> lines);

// Writes the names one a line, each ended by CR LF.
Status writeRaceNameFile(const std::vector<std::string>& names);

} // namespace terravik
