#pragma once

#include "core/common/Result.h"

#include <filesystem>
#include <string>

namespace terravik {

// The places the programs look in for the shared data files (mapkraft.ini, the tile sheets,
// the name books, the sample scenarios) when no folder is given to them.
struct DataFolderPlaces {
    std::filesystem::path workingDir;
    std::filesystem::path programDir;   // the folder of the running program
    std::filesystem::path userDataHome; // $XDG_DATA_HOME or ~/.local/share; empty when unknown
};

// Where the shared data files come from. An installed program reads them from the user's
// own folder, which holds what the user made or changed, and from the installed folder for
// everything else, so that an update reaches the user at once.
struct DataFolders {
    std::filesystem::path own;       // where the editor works; what it writes goes here
    std::filesystem::path installed; // empty when `own` is a data folder of its own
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

// The shared data file `name`, matched without regard to letter case: the user's own when
// there is one and it is not an untouched copy of the installed file (InstalledCopies.h),
// else the installed one; a name found in neither is given in `own`.
std::filesystem::path findDataFile(const DataFolders& folders, const std::string& name);

// Where the editor started without a folder argument works: the working directory alone when
// it is a data folder of its own or the program is not installed; else the user's folder in
// front of the installed one, brought up to date first (refreshUserDataFolder).
Result<DataFolders> prepareEditorDataFolder(const DataFolderPlaces& places);

// Where terravik-cli reads the shared data without --data: as the editor would, but nothing
// is written; a user's folder the editor never made is simply empty.
DataFolders toolDataFolders(const DataFolderPlaces& places);

// A folder named as the data folder (--data): that folder alone, unless it is the user's data
// folder of an installed program, which holds only the user's files in front of the installed.
DataFolders givenDataFolders(const std::filesystem::path& folder, const DataFolderPlaces& places);

} // namespace terravik
