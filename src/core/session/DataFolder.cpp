/*
 * Chooses the folders that shared data files are read from and finds single files in them. The
 * places of the run go through foldersInUse, which gives either the working directory alone or the
 * user's folder in front of the installed one. An empty `installed` marks the first case, and both
 * the lookup and the editor's preparation branch on it. An empty path stands for a place that is
 * not known.
 */
#include "core/session/DataFolder.h"

#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/session/InstalledCopies.h"
#include "core/session/SharedDataFiles.h"

#include <cstdlib>
#include <system_error>

namespace terravik {

namespace {

constexpr char DataFolderName[] = "terravik";

// An unreadable link gives an empty path; installedDataFolder passes that on, and the program then
// counts as not installed.
std::filesystem::path runningProgramFolder() {
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? std::filesystem::path() : program.parent_path();
}

// Compares the folders on disk rather than their spelling, so a symbolic link to a folder matches
// it. A folder that does not exist yet matches nothing.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ignored;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ignored);
}

// An installed program started outside a data folder of its own works in the user's folder
// in front of the installed one; so it does when started in the user's folder itself, which
// may hold a mapkraft.ini of the user's.
DataFolders foldersInUse(const DataFolderPlaces& places) {
    std::filesystem::path installed = installedDataFolder(places.programDir);
    std::filesystem::path user = userDataFolder(places);
    bool ownDataFolder =
        holdsConfiguration(places.workingDir) && !sameFolder(places.workingDir, user);
    if (ownDataFolder || !holdsConfiguration(installed))
        return {places.workingDir, {}};
    // `user` may be empty here, when no data home is known. prepareEditorDataFolder turns that
    // into an error, while findDataFile falls back to the installed file.
    return {user, installed};
}

} // namespace

DataFolderPlaces currentDataFolderPlaces() {
    std::error_code ignored;
    return {std::filesystem::current_path(ignored), runningProgramFolder(),
            userDataHomeFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
}

std::filesystem::path userDataHomeFrom(const char* xdgDataHome, const char* home) {
    // The base directory rule: a relative $XDG_DATA_HOME is invalid and ignored.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return xdgDataHome;
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share";
    return {};
}

std::filesystem::path installedDataFolder(const std::filesystem::path& programDir) {
    if (programDir.empty())
        return {};
    // Works on the text alone: /usr/bin becomes /usr/share/terravik, whether or not that folder
    // exists.
    return (programDir / ".." / "share" / DataFolderName).lexically_normal();
}

std::filesystem::path userDataFolder(const DataFolderPlaces& places) {
    if (places.userDataHome.empty())
        return {};
    return places.userDataHome / DataFolderName;
}

bool holdsConfiguration(const std::filesystem::path& folder) {
    if (folder.empty())
        return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(findIgnoringCase(folder, ConfigFileName), ignored);
}

std::filesystem::path findDataFile(const DataFolders& folders, const std::string& name) {
    std::filesystem::path own = findIgnoringCase(folders.own, name);
    if (folders.installed.empty())
        return own;
    std::filesystem::path installed = findIgnoringCase(folders.installed, name);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(installed, ignored))
        return own;
    if (folders.own.empty() || !std::filesystem::is_regular_file(own, ignored))
        return installed;
    // The record is keyed by the installed file's own path and spelling, not by the requested
    // `name`, so a request for RACE.NM still finds the entry for race.nm. An untouched copy gives
    // way to the installed file even when their bytes differ, as after an update.
    std::string relative = installed.lexically_relative(folders.installed).generic_string();
    return isUntouchedCopy(own, installed, relative, readCopyRecord(folders.own)) ? installed : own;
}

Result<DataFolders> prepareEditorDataFolder(const DataFolderPlaces& places) {
    DataFolders folders = foldersInUse(places);
    if (folders.installed.empty())
        return folders;
    if (folders.own.empty())
        return Error(INTERFACE_TEXT(
            "core", "Не найдена папка данных пользователя: не заданы ни XDG_DATA_HOME, ни HOME"));
    // The refresh also creates the user's folder, and its failure fails the whole preparation, so
    // no caller gets folders that were only partly brought up to date.
    if (Status refreshed = refreshUserDataFolder(folders.own, folders.installed); !refreshed)
        return refreshed.error();
    return folders;
}

DataFolders toolDataFolders(const DataFolderPlaces& places) {
    return foldersInUse(places);
}

DataFolders givenDataFolders(const std::filesystem::path& folder, const DataFolderPlaces& places) {
    std::filesystem::path installed = installedDataFolder(places.programDir);
    // The user's folder need not hold a configuration of its own here; the installed one behind it
    // supplies that.
    if (sameFolder(folder, userDataFolder(places)) && holdsConfiguration(installed))
        return {folder, installed};
    return {folder, {}};
}

} // namespace terravik
