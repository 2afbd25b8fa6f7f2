#include "core/common/SafeFileSet.h"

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

void removeLeftovers(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::string name = target.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string found = entry.path().filename().string();
        if (TemporaryFile::isTemporaryOf(found, name) && entry.is_regular_file(error) &&
            !entry.is_symlink(error))
            std::filesystem::remove(entry.path(), error);
    }
}

// The renames reach the disk: each folder that received one is flushed.
void flushFolders(const std::deque<TemporaryFile>& files) {
    std::set<std::filesystem::path> folders;
    for (const TemporaryFile& file : files)
        folders.insert(file.target().parent_path().empty() ? "." : file.target().parent_path());
    for (const std::filesystem::path& folder : folders) {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fsync(fd);
        ::close(fd);
    }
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
        if (Status finished = file.finish(); !finished)
            return finished;
    for (TemporaryFile& file : m_files)
        if (Status moved = file.moveIntoPlace(); !moved)
            return moved;
    flushFolders(m_files);
    for (const TemporaryFile& file : m_files)
        removeLeftovers(file.target());
    return {};
}

Status saveFileSafely(const std::filesystem::path& path, const Bytes& bytes) {
    SafeFileSet save;
    if (Status added = save.add(path, bytes); !added)
        return added;
    return save.commit();
}

} // namespace terravik
