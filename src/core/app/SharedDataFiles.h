#pragma once

#include "core/app/StartupConfig.h"

#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char FlagsFileName[] = "flags.bmp";
inline constexpr char RoadsFileName[] = "Roads.bmp";

// The shared data files the editor cannot start without, under the names mapkraft.ini gives
// them. The name books and mapkraft.ini itself may be missing.
std::vector<std::string> requiredSharedDataFiles(const StartupConfig& config);

// The required files that `homeDir` lacks, looked up as start-up looks them up: without
// regard to letter case, under the names of the folder's own mapkraft.ini.
std::vector<std::string> missingSharedDataFiles(const std::filesystem::path& homeDir);

// What `homeDir` lacks and how to get a data folder; empty when nothing is missing.
std::string missingSharedDataReport(const std::filesystem::path& homeDir);

} // namespace terravik
