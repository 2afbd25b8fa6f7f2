#include "core/session/DataFolder.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/session/SharedDataFiles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace terravik {

namespace {

constexpr char DataFolderName[] = "terravik";

std::filesystem::path runningProgramFolder() {
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? std::filesystem::path() : program.parent_path();
}

// The installed data folder when the program is installed and the working directory is no
// data folder of its own; then the user's folder is the one to work in.
std::optional<std::filesystem::path> installedFolderInUse(const DataFolderPlaces& places) {
    if (holdsConfiguration(places.workingDir))
        return std::nullopt;
    std::filesystem::path installed = installedDataFolder(places.programDir);
    if (!holdsConfiguration(installed))
        return std::nullopt;
    return installed;
}

Error folderError(const std::filesystem::path& folder, const std::string& action,
                  const std::error_code& failure) {
    return Error("Папка \"" + folder.string() + "\": " + action + ": " +
                 systemReason(failure.value()));
}

// Far above the largest shipped file, a tile sheet; the limit only keeps a stray huge file
// in the installed folder from filling the memory.
constexpr std::size_t MaxDataFileCopied = 64 * 1024 * 1024;

Status copyDataFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto bytes = readFileBytes(from, MaxDataFileCopied);
    if (!bytes)
        return bytes.error();
    return writeFileAtomically(to, *bytes);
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

Result<std::filesystem::path> prepareEditorDataFolder(const DataFolderPlaces& places) {
    std::optional<std::filesystem::path> installed = installedFolderInUse(places);
    if (!installed)
        return places.workingDir;
    std::filesystem::path user = userDataFolder(places);
    if (user.empty())
        return Error("Не найдена папка данных пользователя: не заданы ни XDG_DATA_HOME, ни HOME");
    if (!holdsConfiguration(user)) {
        if (Status copied = copyMissingDataFiles(*installed, user); !copied)
            return copied.error();
    }
    return user;
}

std::filesystem::path toolDataFolder(const DataFolderPlaces& places) {
    std::optional<std::filesystem::path> installed = installedFolderInUse(places);
    if (!installed)
        return places.workingDir;
    std::filesystem::path user = userDataFolder(places);
    return holdsConfiguration(user) ? user : *installed;
}

Status copyMissingDataFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code failure;
    std::filesystem::create_directories(to, failure);
    if (failure)
        return folderError(to, "не удалось создать", failure);
    std::vector<std::filesystem::path> files;
    std::filesystem::recursive_directory_iterator entry(from, failure), last;
    for (; !failure && entry != last; entry.increment(failure)) {
        std::error_code ignored;
        std::filesystem::path target = to / entry->path().lexically_relative(from);
        if (entry->is_directory(ignored)) {
            std::error_code made;
            std::filesystem::create_directories(target, made);
            if (made)
                return folderError(target, "не удалось создать", made);
        } else if (entry->is_regular_file(ignored) && !std::filesystem::exists(target, ignored)) {
            files.push_back(entry->path());
        }
    }
    if (failure)
        return folderError(from, "не удалось прочитать", failure);
    // The configuration marks a finished copy, so it is written after everything else.
    const std::filesystem::path configuration = findIgnoringCase(from, ConfigFileName);
    std::stable_partition(files.begin(), files.end(),
                          [&](const std::filesystem::path& file) { return file != configuration; });
    for (const std::filesystem::path& file : files) {
        if (Status copied = copyDataFile(file, to / file.lexically_relative(from)); !copied)
            return copied;
    }
    return {};
}

} // namespace terravik
