#include "core/common/SafeFileSet.h"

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
                return fileError(path, "не удалось записать", errno);
            return target; // a new file, or the missing end of a dangling link
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return target;
        }
        std::error_code error;
        std::filesystem::path link = std::filesystem::read_symlink(target.path, error);
        if (error)
            return fileError(path, "не удалось записать", error.value());
        target.path = link.is_absolute() ? link : target.path.parent_path() / link;
    }
    return fileError(path, "не удалось записать", ELOOP);
}

Status checkReplaceable(const std::filesystem::path& shown, const Target& target) {
    if (!target.exists)
        return {};
    std::string also =
        target.path == shown ? std::string() : " (ссылка на \"" + target.path.string() + "\")";
    if (S_ISDIR(target.info.st_mode))
        return Error(describeFile(shown) + also + ": " + systemReason(EISDIR));
    if (!S_ISREG(target.info.st_mode))
        return Error(describeFile(shown) + also +
                     ": не обычный файл (устройство, канал или сокет), записать в него нельзя");
    // A file nobody may write is read-only by intent, for the superuser too.
    if ((target.info.st_mode & 0222) == 0 || ::access(target.path.c_str(), W_OK) != 0)
        return Error(describeFile(shown) + also + ": файл только для чтения, записать нельзя");
    return {};
}

std::filesystem::path sameFileKey(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

std::uint64_t inodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? std::uint64_t(info.st_ino) : 0;
}

// The target as it is now: something other than a regular file may have taken its place
// since the set was started.
Result<std::uint64_t> targetFile(const TemporaryFile& file) {
    struct stat info {};
    if (::lstat(file.target().c_str(), &info) != 0)
        return errno == ENOENT ? Result<std::uint64_t>(std::uint64_t(0))
                               : fileError(file.shown(), "не удалось записать", errno);
    if (!S_ISREG(info.st_mode))
        return Error(describeFile(file.shown()) +
                     ": не удалось записать: " + fileKindReason(info.st_mode));
    return std::uint64_t(info.st_ino);
}

// Undoes the exchanges of the first `placed` entries, the last first.
int takeBack(const std::vector<JournalEntry>& entries, std::size_t placed, FileCalls& calls) {
    while (placed-- > 0)
        if (int failure = takeBackEntry(entries[placed], calls); failure != 0)
            return failure;
    return 0;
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
            return Error(describeFile(path) + ": один и тот же файл записывается дважды");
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
    for (TemporaryFile& file : m_files)
        if (Status finished = file.finish(m_calls); !finished)
            return finished;
    if (m_files.empty())
        return {};
    Status committed = m_files.size() == 1 ? commitOne() : commitTogether();
    if (committed)
        removeLeftovers();
    return committed;
}

// One file needs no journal: its rename is one step.
Status SafeFileSet::commitOne() {
    TemporaryFile& file = m_files.front();
    if (Status moved = file.moveIntoPlace(m_calls); !moved)
        return moved;
    if (int failure = flushFolder(m_calls, folderOf(file.target())); failure != 0)
        return Error(describeFile(file.shown()) +
                     ": ошибка записи на диск: " + systemReason(failure));
    return {};
}

Status SafeFileSet::commitTogether() {
    std::filesystem::path folder = folderOf(m_files.front().shown());
    auto settled = finishInterruptedSaves(folder, m_calls);
    if (!settled)
        return settled.error();
    m_notices = std::move(*settled);

    std::vector<JournalEntry> entries;
    for (const TemporaryFile& file : m_files) {
        auto old = targetFile(file);
        if (!old)
            return old.error();
        entries.push_back({file.target(), file.path(), inodeOf(file.path()), *old});
    }
    auto journal = SaveJournal::begin(folder, entries, m_calls);
    if (!journal)
        return journal.error();

    bool exchange = true;
    std::size_t placed = 0;
    int failure = 0;
    while (placed < entries.size()) {
        failure = placeEntry(entries[placed], exchange, m_calls);
        if (failure == 0) {
            ++placed;
        } else if (exchange && exchangeUnsupported(failure) && entries[placed].oldFile != 0) {
            // This file system cannot exchange: the files go in by renames, from the first.
            failure = takeBack(entries, placed, m_calls);
            if (failure != 0)
                break;
            exchange = false;
            placed = 0;
        } else {
            break;
        }
    }
    std::size_t failed = placed;
    if (failure == 0)
        failure = flushEntryFolders(entries, m_calls, folder);
    if (failure != 0) {
        std::string where = failed < entries.size()
                                ? describeFile(m_files[failed].shown()) + ": не удалось записать"
                                : describeFolder(folder) + ": ошибка записи на диск";
        where += ": " + systemReason(failure);
        // Renames over the old files cannot be taken back; exchanges can.
        if ((exchange || placed == 0) && takeBack(entries, placed, m_calls) == 0 &&
            flushEntryFolders(entries, m_calls, folder) == 0) {
            journal->remove(m_calls);
            return Error(where + "; ни один файл не заменён");
        }
        for (TemporaryFile& file : m_files)
            file.release();
        return Error(where + "; сохранение не закончено, его завершит или отменит следующее "
                             "открытие сценария");
    }
    journal->remove(m_calls);
    for (TemporaryFile& file : m_files) {
        // After an exchange the temporary's name holds the old contents.
        if (exchange && inodeOf(file.path()) != 0)
            m_calls.remove(file.path());
        file.release();
    }
    return {};
}

// Only the program's own temporaries are removed, and only those of processes that are gone:
// a running save elsewhere keeps its own, and a user's ".north.map.backup" is never touched.
void SafeFileSet::removeLeftovers() const {
    std::set<std::filesystem::path> folders;
    for (const TemporaryFile& file : m_files)
        folders.insert(folderOf(file.target()));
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
