#include "core/common/SafeFileSet.h"

#include "core/common/InterfaceText.h"
#include "core/common/InterruptedSaves.h"
#include "core/common/SaveJournal.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace terravik {

namespace {

constexpr int MaxLinkHops = 40; // as the system's own path lookup allows

struct Target {
    std::filesystem::path path;
    bool exists = false;
    struct stat info {};
};

// Where a write to `path` lands: the end of its chain of links.
Result<Target> followLinks(const std::filesystem::path& path) {
    Target target{path};
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno != ENOENT)
                return fileError(path, INTERFACE_TEXT("core", "не удалось записать"), errno);
            return target; // a new file, or the missing end of a dangling link
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        std::error_code error;
        std::filesystem::path link = std::filesystem::read_symlink(target.path, error);
        if (error)
            return fileError(path, INTERFACE_TEXT("core", "не удалось записать"), error.value());
        target.path = link.is_absolute() ? link : target.path.parent_path() / link;
    }
    return fileError(path, INTERFACE_TEXT("core", "не удалось записать"), ELOOP);
}

Status checkReplaceable(const std::filesystem::path& shown, const Target& target) {
    if (!target.exists)
        return {};
    std::string also = target.path == shown ? std::string()
                                            : INTERFACE_TEXT("core", " (ссылка на \"") +
                                                  target.path.string() + "\")";
    if (S_ISDIR(target.info.st_mode))
        return Error(describeFile(shown) + also + ": " + systemReason(EISDIR));
    if (!S_ISREG(target.info.st_mode))
        return Error(
            describeFile(shown) + also +
            INTERFACE_TEXT(
                "core", ": не обычный файл (устройство, канал или сокет), записать в него нельзя"));
    // A file nobody may write is read-only by intent, for the superuser too.
    if ((target.info.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0)
        return Error(describeFile(shown) + also +
                     INTERFACE_TEXT("core", ": файл только для чтения, записать нельзя"));
    return {};
}

std::filesystem::path sameFileKey(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

// The target as it is now: something other than a regular file may have taken its place
// since the set was started.
Result<std::uint64_t> targetFile(const TemporaryFile& file) {
    struct stat info {};
    if (::lstat(file.target().c_str(), &info) != 0)
        return errno == ENOENT
                   ? Result<std::uint64_t>(std::uint64_t(0))
                   : fileError(file.shown(), INTERFACE_TEXT("core", "не удалось записать"), errno);
    if (!S_ISREG(info.st_mode))
        return Error(describeFile(file.shown()) +
                     INTERFACE_TEXT("core", ": не удалось записать: ") +
                     fileKindReason(info.st_mode));
    return std::uint64_t(info.st_ino);
}

// Undoes the exchanges of the first `placed` entries, the last first.
int takeBack(const std::vector<JournalEntry>& entries, std::size_t placed, FileCalls& calls) {
    while (placed-- > 0)
        if (int failure = takeBackEntry(entries[placed], calls); failure != 0)
            return failure;
    return 0;
}

// How far putting the files in place got.
struct Placing {
    std::size_t placed = 0;
    int failure = 0;      // the error that stopped it at entry `placed`, or 0
    bool exchange = true; // false once the file system refused an exchange
};

// Puts every temporary in its target's place in order, by exchanges, or by renames from the
// first where the file system cannot exchange.
Placing placeAll(const std::vector<JournalEntry>& entries, FileCalls& calls) {
    Placing placing;
    while (placing.placed < entries.size()) {
        const JournalEntry& entry = entries[placing.placed];
        placing.failure = placeEntry(entry, placing.exchange, calls);
        if (placing.failure == 0) {
            ++placing.placed;
            continue;
        }
        if (!placing.exchange || !exchangeUnsupported(placing.failure) || entry.oldFile == 0)
            break;
        placing.failure = takeBack(entries, placing.placed, calls);
        if (placing.failure != 0)
            break;
        placing = {0, 0, false};
    }
    return placing;
}

// Exchanges can be taken back, renames over the old files cannot: those are left, with their
// journal and the temporaries, for the next open to finish.
Status giveBack(std::deque<TemporaryFile>& files, const std::vector<JournalEntry>& entries,
                const Placing& placing, SaveJournal& journal, FileCalls& calls,
                const std::string& failure) {
    if ((placing.exchange || placing.placed == 0) &&
        takeBack(entries, placing.placed, calls) == 0 &&
        flushEntryFolders(entries, calls, folderOf(files.front().shown())) == 0) {
        journal.remove(calls);
        return Error(failure + INTERFACE_TEXT("core", "; ни один файл не заменён"));
    }
    for (TemporaryFile& file : files)
        file.release();
    return Error(
        failure +
        INTERFACE_TEXT(
            "core",
            "; сохранение не закончено, его завершит или отменит следующее открытие сценария"));
}

} // namespace

Status SafeFileSet::add(const std::filesystem::path& path, std::span<const ByteSpan> pieces) {
    auto file = start(path);
    if (!file)
        return file.error();
    return (*file)->write(pieces);
}

Result<TemporaryFile*> SafeFileSet::start(const std::filesystem::path& path) {
    auto target = followLinks(path);
    if (!target)
        return target.error();
    if (Status replaceable = checkReplaceable(path, *target); !replaceable)
        return replaceable.error();
    for (const TemporaryFile& file : m_files)
        if (sameFileKey(file.target()) == sameFileKey(target->path))
            return Error(describeFile(path) +
                         INTERFACE_TEXT("core", ": один и тот же файл записывается дважды"));
    mode_t mode = target->exists ? target->info.st_mode & 07777 : 0666;
    auto temporary = TemporaryFile::createBeside(target->path, path, mode, target->exists);
    if (!temporary)
        return temporary.error();
    if (target->exists)
        temporary->takeOwner(target->info.st_uid, target->info.st_gid);
    m_files.push_back(std::move(*temporary));
    return &m_files.back();
}

Status SafeFileSet::add(const std::filesystem::path& path, const Bytes& bytes) {
    ByteSpan whole(bytes);
    return add(path, {&whole, 1});
}

Status SafeFileSet::commit() {
    if (m_files.empty())
        return {};
    if (m_files.size() == 1)
        return commitOne();
    return commitTogether();
}

// One file needs no journal: its rename is one step.
Status SafeFileSet::commitOne() {
    TemporaryFile& file = m_files.front();
    if (Status finished = file.finish(m_calls); !finished)
        return finished;
    if (Status moved = file.moveIntoPlace(m_calls); !moved)
        return moved;
    if (int failure = flushFolder(m_calls, folderOf(file.target())); failure != 0)
        return Error(describeFile(file.shown()) +
                     INTERFACE_TEXT("core", ": ошибка записи на диск: ") + systemReason(failure));
    removeLeftovers({});
    return {};
}

Status SafeFileSet::commitTogether() {
    std::filesystem::path folder = folderOf(m_files.front().shown());
    // The flows settle the folder and tell the user before they save; this is for a journal
    // that a crash left since, which must not be finished over the files saved now. It also
    // removes what ended saves left in the folder.
    if (auto settled = finishInterruptedSaves(folder, m_calls); !settled)
        return settled.error();

    std::vector<JournalEntry> entries;
    for (const TemporaryFile& file : m_files) {
        auto old = targetFile(file);
        if (!old)
            return old.error();
        entries.push_back({file.target(), file.path(), file.inode(), *old, true});
    }
    auto journal = SaveJournal::write(folder, entries);
    if (!journal)
        return journal.error();
    if (Status flushed = flushTogether(*journal, entries); !flushed) {
        journal->remove(m_calls);
        return flushed;
    }

    Placing placing = placeAll(entries, m_calls);
    std::string where =
        placing.placed < entries.size()
            ? describeFile(m_files[placing.placed].shown()) +
                  INTERFACE_TEXT("core", ": не удалось записать")
            : describeFolder(folder) + INTERFACE_TEXT("core", ": ошибка записи на диск");
    // The removals below must not reach the disk before the exchanges: a journal gone while a
    // file is still old, or an old file freed that its target's name still holds on the disk,
    // would leave a mix no open can settle. So the folder is flushed between.
    if (placing.failure == 0)
        placing.failure = flushEntryFolders(entries, m_calls, folder);
    if (placing.failure != 0)
        return giveBack(m_files, entries, placing, *journal, m_calls,
                        where + ": " + systemReason(placing.failure));
    // The journal and the old contents, which the temporaries' names now hold after exchanges,
    // freed at once: each waits for the disk to discard its blocks.
    bool oldContentsHeld = placing.exchange;
    m_calls.together(m_files.size() + 1, [&](std::size_t i) {
        if (i == m_files.size())
            journal->remove(m_calls);
        else if (oldContentsHeld && entries[i].oldFile != 0)
            m_calls.remove(m_files[i].path());
    });
    for (TemporaryFile& file : m_files)
        file.release();
    removeLeftovers(folder);
    return {};
}

// The temporaries, the journal and the folders that name them, all flushed at once: the disk
// serves them together. The journal need not wait for the files it names: until the first of
// them is in place, which waits for all, an open that finds it undoes the save.
Status SafeFileSet::flushTogether(const SaveJournal& journal,
                                  const std::vector<JournalEntry>& entries) {
    std::vector<std::filesystem::path> folders =
        entryFolders(entries, folderOf(m_files.front().shown()));
    std::size_t files = m_files.size();
    std::vector<Status> finished(files);
    std::vector<int> failures(folders.size() + 1); // the folders', then the journal's
    m_calls.together(files + failures.size(), [&](std::size_t i) {
        if (i < files)
            finished[i] = m_files[i].finish(m_calls);
        else if (i - files < folders.size())
            failures[i - files] = flushFolder(m_calls, folders[i - files]);
        else
            failures[i - files] = journal.flush(m_calls);
    });
    for (Status& status : finished)
        if (!status)
            return status;
    for (int failure : failures)
        if (failure != 0)
            return journal.writeError(failure);
    return {};
}

// Only the program's own temporaries are removed, and only those of processes that are gone:
// a running save elsewhere keeps its own, and a user's ".north.map.backup" is never touched.
void SafeFileSet::removeLeftovers(const std::filesystem::path& settled) const {
    std::set<std::filesystem::path> folders;
    for (const TemporaryFile& file : m_files)
        folders.insert(folderOf(file.target()));
    folders.erase(settled);
    for (const std::filesystem::path& folder : folders)
        removeEndedTemporaries(folder, m_calls);
}

Status saveFileSafely(const std::filesystem::path& path, const Bytes& bytes) {
    SafeFileSet save;
    if (Status added = save.add(path, bytes); !added)
        return added;
    return save.commit();
}

} // namespace terravik
