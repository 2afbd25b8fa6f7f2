#pragma once

#include "core/common/Result.h"

#include <filesystem>
#include <optional>

namespace terravik {

// An exclusive lock (flock) on a file, held for as long as this lives: the mark that a running
// process owns what the file stands for. The system lets it go when the process ends, however
// it ends, so a lock that can be taken means its owner is gone. Locks of one process on two
// openings of the same file exclude each other as those of two processes do.
class FileLock {
public:
    // Waits until the lock is free; the file is made when missing.
    static Result<FileLock> take(const std::filesystem::path& file);
    // Nothing when another holds it.
    static Result<std::optional<FileLock>> tryTake(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    static Result<std::optional<FileLock>> lock(const std::filesystem::path& file, bool wait);

    int m_fd = -1;
};

} // namespace terravik
