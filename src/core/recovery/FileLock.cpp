/*
 * Wraps flock in an owner of the file descriptor: take and tryTake both go through lock and differ
 * only in waiting, and closing the descriptor releases the lock.
 */
#include "core/recovery/FileLock.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace terravik {

Result<std::optional<FileLock>> FileLock::lock(const std::filesystem::path& file, bool wait) {
    // Close-on-exec: a program the editor starts must not keep its copies locked after it.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return fileError(file, INTERFACE_TEXT("core", "не удалось открыть"), errno);
    // Owns the descriptor from here on, so the error returns below close it too.
    FileLock held(fd);
    int result;
    // A signal can interrupt a waiting flock with EINTR, which is no answer about the lock, so the
    // call is repeated.
    do
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return std::optional<FileLock>(std::move(held));
    if (errno == EWOULDBLOCK)
        return std::optional<FileLock>();
    return fileError(file, INTERFACE_TEXT("core", "не удалось заблокировать"), errno);
}

Result<FileLock> FileLock::take(const std::filesystem::path& file) {
    auto locked = lock(file, true);
    if (!locked)
        return locked.error();
    return std::move(**locked);
}

Result<std::optional<FileLock>> FileLock::tryTake(const std::filesystem::path& file) {
    return lock(file, false);
}

// The source is left with -1, so its destructor closes nothing and the lock has one owner.
FileLock::FileLock(FileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace terravik
