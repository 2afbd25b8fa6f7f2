#pragma once

#include "core/common/FileCalls.h"
#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace terravik {

// A hidden file ".name.terravik-PID-XXXXXXXX" beside the file it will replace, removed again
// unless it was renamed into place or handed on. No user names a file so: the marker, the
// process that owns it and a random part tell the program's own temporaries from a user's
// ".name.backup", and a save removes only those whose process is gone. Errors name `shown`,
// the file as the user knows it.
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
    Status finish(FileCalls& calls);
    // Renames the finished file onto its target.
    Status moveIntoPlace(FileCalls& calls);
    // The name is no longer this object's to remove: a save that exchanged it with its target,
    // or one that must leave it for the next open to finish.
    void release() { m_path.clear(); }

    const std::filesystem::path& target() const { return m_target; }
    const std::filesystem::path& shown() const { return m_shown; }
    const std::filesystem::path& path() const { return m_path; }
    // The file the temporary's name was made for, whichever name it has since.
    std::uint64_t inode() const { return m_inode; }

    // A fresh name for a temporary of `target`, of the form above: for a file that some other
    // part of the save creates itself.
    static std::filesystem::path nameBeside(const std::filesystem::path& target);
    // Eight random letters and digits, as a temporary's name ends with.
    static std::string randomNamePart();
    // The process that made `name` when it is the name of a temporary.
    static std::optional<pid_t> ownerOf(const std::string& name);
    static bool isTemporaryName(const std::string& name) { return ownerOf(name).has_value(); }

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
    std::uint64_t m_inode = 0;
    uid_t m_owner = 0;
    gid_t m_group = 0;
};

} // namespace terravik
