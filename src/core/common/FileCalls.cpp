#include "core/common/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace terravik {

int FileCalls::flush(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int FileCalls::rename(const std::filesystem::path& from, const std::filesystem::path& to,
                      RenameMode mode) {
    unsigned flags = mode == RenameMode::Exchange    ? RENAME_EXCHANGE
                     : mode == RenameMode::NoReplace ? RENAME_NOREPLACE
                                                     : 0;
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

int FileCalls::remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

FileCalls& systemFileCalls() {
    static FileCalls calls; // the system's calls themselves
    return calls;
}

int flushFolder(FileCalls& calls, const std::filesystem::path& folder) {
    // A folder the user may enter but not list cannot be opened, and some file systems flush
    // no folder: their names reach the disk as the system sees fit, and that is no failure.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int failure = calls.flush(fd);
    ::close(fd);
    return failure == EINVAL ? 0 : failure;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

bool exchangeUnsupported(int errorNumber) {
    return errorNumber == EINVAL || errorNumber == ENOSYS || errorNumber == EOPNOTSUPP;
}

} // namespace terravik
