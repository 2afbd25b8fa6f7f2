#include "core/common/InterruptedSaves.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/SaveJournal.h"
#include "core/common/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik {

namespace {

// A journal names a few files; anything longer is none of the program's.
constexpr std::size_t MaxJournalSize = 64 * 1024;

// The file a name holds, by inode; 0 when it holds none (or what no save writes).
std::uint64_t fileAt(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return std::uint64_t(info.st_ino);
}

bool processRuns(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string fileList(const std::vector<JournalEntry>& entries) {
    std::string list;
    for (const JournalEntry& entry : entries)
        list += (list.empty() ? "" : ", ") + printableText(entry.target.filename().string());
    return list;
}

// Where an interrupted save's files stand.
struct Progress {
    std::vector<bool> placed;
    bool canFinish = true;
    bool canUndo = true;
};

Progress progressOf(const std::vector<JournalEntry>& entries) {
    Progress progress;
    for (const JournalEntry& entry : entries)
        progress.placed.push_back(fileAt(entry.target) == entry.newFile);
    // A journal flushed with its files may have reached the disk where a temporary did not, or
    // only part of one; but no temporary took its place before all were on the disk.
    const bool somePlaced =
        std::find(progress.placed.begin(), progress.placed.end(), true) != progress.placed.end();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        std::uint64_t target = fileAt(entry.target);
        std::uint64_t temporary = fileAt(entry.temporary);
        bool placed = progress.placed[i];
        bool whole = somePlaced || !entry.flushedWithFiles;
        if (!placed && !(target == entry.oldFile && temporary == entry.newFile && whole))
            progress.canFinish = false;
        // After a rename over an old file the old file is gone.
        if (placed && entry.oldFile != 0 && temporary != entry.oldFile)
            progress.canUndo = false;
    }
    return progress;
}

int finishPlacing(const std::vector<JournalEntry>& entries, const Progress& progress,
                  FileCalls& calls) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (progress.placed[i])
            continue;
        int failure = placeEntry(entries[i], true, calls);
        if (exchangeUnsupported(failure))
            failure = placeEntry(entries[i], false, calls);
        if (failure != 0)
            return failure;
    }
    return 0;
}

int undoPlacing(const std::vector<JournalEntry>& entries, const Progress& progress,
                FileCalls& calls) {
    for (std::size_t i = entries.size(); i-- > 0;)
        if (progress.placed[i])
            if (int failure = takeBackEntry(entries[i], calls); failure != 0)
                return failure;
    return 0;
}

// The temporaries that still hold one of the save's files: the old contents after a finish,
// the new ones after an undo.
void removeTemporaries(const std::vector<JournalEntry>& entries, FileCalls& calls) {
    for (const JournalEntry& entry : entries) {
        std::uint64_t held = fileAt(entry.temporary);
        if (held != 0 && (held == entry.newFile || held == entry.oldFile))
            calls.remove(entry.temporary);
    }
}

// Settles the save of one whole journal: finished where every file is still at hand, else
// undone. The line that says so, or the error of the disk that stopped it. A save whose files
// someone removed can be neither: it is given up, so that the scenario opens still, checked.
Result<std::string> settle(const std::filesystem::path& folder,
                           const std::vector<JournalEntry>& entries, FileCalls& calls) {
    std::string what = describeFolder(folder) + INTERFACE_TEXT("core", ": сохранение файлов ") +
                       fileList(entries) + INTERFACE_TEXT("core", " было прервано");
    Progress progress = progressOf(entries);
    bool finish = progress.canFinish;
    if (!finish && !progress.canUndo)
        return what +
               INTERFACE_TEXT("core",
                              ", и его нельзя ни завершить, ни отменить: часть файлов пропала, и "
                              "файлы сценария могут быть из разных сохранений");
    int failure =
        finish ? finishPlacing(entries, progress, calls) : undoPlacing(entries, progress, calls);
    if (failure == 0)
        failure = flushEntryFolders(entries, calls);
    if (failure != 0)
        return Error(
            what + INTERFACE_TEXT("core", "; его не удалось ") +
            (finish ? INTERFACE_TEXT("core", "завершить") : INTERFACE_TEXT("core", "отменить")) +
            ": " + systemReason(failure));
    return what + (finish ? INTERFACE_TEXT("core", " и теперь завершено")
                          : INTERFACE_TEXT("core", " и отменено; файлы остались прежними"));
}

// The journal's text when no running save holds it; nothing when one does.
std::optional<std::string> unheldJournal(const std::filesystem::path& path, int fd) {
    struct stat opened {};
    struct stat named {};
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    // A save that has just finished removed the name after it was opened here.
    if (::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &named) != 0 ||
        opened.st_ino != named.st_ino || !S_ISREG(opened.st_mode))
        return std::nullopt;
    auto bytes = readAll(fd, path, MaxJournalSize);
    if (!bytes)
        return std::string();
    return std::string(bytes->begin(), bytes->end());
}

// Whether a name in a folder is a temporary of a save whose process has ended.
bool isEndedTemporary(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    auto owner = TemporaryFile::ownerOf(entry.path().filename().string());
    return owner && !processRuns(*owner) && entry.is_regular_file(error) &&
           !entry.is_symlink(error);
}

} // namespace

Result<std::vector<std::string>> finishInterruptedSaves(const std::filesystem::path& given,
                                                        FileCalls& calls) {
    // "Scenario/" names the folder "Scenario".
    std::filesystem::path folder = given.has_filename() ? given : given.parent_path();
    std::vector<std::string> notices;
    std::error_code error;
    // One listing for both: every save lists the folder before it writes.
    std::vector<std::filesystem::path> journals;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (SaveJournal::isJournalName(entry.path().filename().string()))
            journals.push_back(entry.path());
        else if (isEndedTemporary(entry))
            leftovers.push_back(entry.path());
    }
    std::sort(journals.begin(), journals.end());
    for (const std::filesystem::path& path : journals) {
        OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        auto text = unheldJournal(path, file.fd());
        if (!text)
            continue;
        auto entries = SaveJournal::parse(folder, *text);
        if (!entries) {
            // Torn while it was written, so nothing was moved yet; unless its save has only
            // just made it and not yet locked it.
            auto owner = SaveJournal::ownerOf(path.filename().string());
            if (owner && !processRuns(*owner))
                calls.remove(path);
            continue;
        }
        auto settled = settle(folder, *entries, calls);
        if (!settled)
            return settled.error();
        calls.remove(path);
        removeTemporaries(*entries, calls);
        notices.push_back(*settled);
    }
    // What the settled journals did not name; those they named are gone already.
    for (const std::filesystem::path& path : leftovers)
        calls.remove(path);
    return notices;
}

void removeEndedTemporaries(const std::filesystem::path& folder, FileCalls& calls) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (isEndedTemporary(entry))
            calls.remove(entry.path());
}

} // namespace terravik
