#pragma once

#include "core/common/Result.h"

#include <filesystem>

namespace terravik {

// The places the programs look in for the shared data files (mapkraft.ini, the tile sheets,
// the name books, the sample scenarios) when no folder is given to them.
struct DataFolderPlaces {
    std::filesystem::path workingDir;
    std::filesystem::path programDir;   // the folder of the running program
    std::filesystem::path userDataHome; // $XDG_DATA_HOME or ~/.local/share; empty when unknown
};

// The places of this run: the working directory, the running program's folder and the
// user's data home from the environment.
DataFolderPlaces currentDataFolderPlaces();

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share, else empty.
std::filesystem::path userDataHomeFrom(const char* xdgDataHome, const char* home);

// An install keeps the data folder in share/terravik beside the bin folder of the programs,
// so that any prefix and any staging folder work.
std::filesystem::path installedDataFolder(const std::filesystem::path& programDir);
std::filesystem::path userDataFolder(const DataFolderPlaces& places);

// True when `folder` holds mapkraft.ini (in any letter case): the mark of a data folder.
bool holdsConfiguration(const std::filesystem::path& folder);

// Where the editor started without a folder argument works: the working directory when it
// holds mapkraft.ini, or when the program is not installed; else the user's own data folder,
// which the first start makes by copying the installed one, so the user may change it.
Result<std::filesystem::path> prepareEditorDataFolder(const DataFolderPlaces& places);

// Where terravik-cli reads the shared data without --data: the working directory when it
// holds mapkraft.ini or the program is not installed, else the user's data folder once the
// editor has made it, else the installed one. Nothing is written.
std::filesystem::path toolDataFolder(const DataFolderPlaces& places);

// Copies every file of `from` that `to` lacks, folders included, and never replaces one that
// `to` has. mapkraft.ini comes last, so a copy cut short is finished by the next start.
Status copyMissingDataFiles(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace terravik
