#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace terravik {

// A hidden file ".name.XXXXXX" beside the file it will replace, removed again unless it was
// renamed into place. Errors name `shown`, the file as the user knows it.
class TemporaryFile {
public:
    // `mode` is the new file's permissions; creation applies the umask first, then the exact
    // mode is set when `exactMode` is true (the mode of a file being replaced).
    static Result<TemporaryFile> createBeside(const std::filesystem::path& target,
                                              const std::filesystem::path& shown, mode_t mode,
                                              bool exactMode);
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Best effort: a user may not give a file away, and the save goes on without it.
    void takeOwner(uid_t owner, gid_t group);
    Status write(std::span<const ByteSpan> pieces);
    // Flushes the file to the disk and closes it.
    Status finish();
    // Renames the finished file onto its target.
    Status moveIntoPlace();

    const std::filesystem::path& target() const { return m_target; }

    // Whether `name` is a temporary that a save of `targetName` made (and a crash left).
    static bool isTemporaryOf(const std::string& name, const std::string& targetName);

private:
    TemporaryFile(std::filesystem::path target, std::filesystem::path shown,
                  std::filesystem::path path, int fd)
        : m_target(std::move(target)), m_shown(std::move(shown)), m_path(std::move(path)),
          m_fd(fd) {}
    Error writeError(int errorNumber) const;

    std::filesystem::path m_target;
    std::filesystem::path m_shown;
    std::filesystem::path m_path; // empty once renamed or removed
    int m_fd = -1;
};

} // namespace terravik
