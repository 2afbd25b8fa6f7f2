/*
 * Builds a file under a temporary name and renames it over the target at the end. create opens the
 * temporary, write appends to it, and commit sets its mode, flushes, closes and renames, in that
 * order. A failure in write or commit closes and removes the temporary and stays in m_status,
 * which later calls return at once. An m_fd of -1 means the descriptor is already closed, so the
 * destructor has nothing to undo.
 */
#include "core/common/AtomicFile.h"

#include "core/common/FileIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace terravik {

Result<std::unique_ptr<AtomicFile>> AtomicFile::create(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    // For "maps/a.dat" this gives "maps/.a.dat.XXXXXX"; staying in the target's folder lets rename
    // replace the target without crossing file systems.
    std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                          target.filename().string() + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return Error(describeFile(target) + ": не удалось записать: " + systemReason(errno));
    return std::unique_ptr<AtomicFile>(new AtomicFile(target, name.data(), fd));
}

AtomicFile::AtomicFile(std::filesystem::path target, std::string temporary, int fd)
    : m_target(std::move(target)), m_temporary(std::move(temporary)), m_fd(fd) {}

AtomicFile::~AtomicFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporary.c_str());
    }
}

Status AtomicFile::fail(const std::string& reason) {
    ::close(m_fd);
    ::unlink(m_temporary.c_str());
    m_fd = -1;
    m_status = Error(describeFile(m_target) + ": ошибка записи: " + reason);
    return m_status;
}

Status AtomicFile::write(const std::uint8_t* bytes, std::size_t size) {
    if (!m_status)
        return m_status;
    while (size > 0) {
        ssize_t n = ::write(m_fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(systemReason(errno));
        }
        bytes += n;
        size -= std::size_t(n);
    }
    return m_status;
}

Status AtomicFile::commit() {
    if (!m_status)
        return m_status;
    // mkstemp creates the file for its owner alone, hence the wider mode. The data is flushed
    // before the rename, so the target's name cannot come to stand for content not yet on the
    // disk.
    if (::fchmod(m_fd, 0644) != 0 || ::fsync(m_fd) != 0)
        return fail(systemReason(errno));
    int closed = ::close(m_fd);
    int closeError = errno;
    m_fd = -1;
    if (closed != 0) {
        ::unlink(m_temporary.c_str());
        return m_status =
                   Error(describeFile(m_target) + ": ошибка записи: " + systemReason(closeError));
    }
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        int saved = errno;
        ::unlink(m_temporary.c_str());
        return m_status =
                   Error(describeFile(m_target) + ": не удалось записать: " + systemReason(saved));
    }
    return m_status;
}

} // namespace terravik
