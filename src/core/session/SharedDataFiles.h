#pragma once

#include "core/session/StartupConfig.h"

#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char ConfigFileName[] = "mapkraft.ini";
inline constexpr char UnitKindFileName[] = "Army.nm";
inline constexpr char FlagsFileName[] = "flags.bmp";
inline constexpr char RoadsFileName[] = "Roads.bmp";
inline constexpr char RaceNameFileName[] = "race.nm";
// The folder of the sample scenarios in a data folder, where the scenario dialogs open.
inline constexpr char ScenarioFolderName[] = "Scenario";

// The shared data files the editor cannot start without, under the names mapkraft.ini gives
// them. The name books and mapkraft.ini itself may be missing.
std::vector<std::string> requiredSharedDataFiles(const StartupConfig& config);

// The required files that `homeDir` lacks, looked up as start-up looks them up: without
// regard to letter case, in `installedDir` too when it is given (DataFolders), under the names
// of the mapkraft.ini found so.
std::vector<std::string> missingSharedDataFiles(const std::filesystem::path& homeDir,
                                                const std::filesystem::path& installedDir = {});

// What `homeDir` lacks and how to get a data folder; empty when nothing is missing.
std::string missingSharedDataReport(const std::filesystem::path& homeDir,
                                    const std::filesystem::path& installedDir = {});

} // namespace terravik
