#include "core/common/FileIo.h"

#include "core/common/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik {

std::string describeFile(const std::filesystem::path& path) {
    return "Файл \"" + path.string() + "\"";
}

std::string systemReason(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "файл не найден";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это папка, а не файл";
    case ENOSPC:
        return "нет места на диске";
    case EROFS:
        return "диск только для чтения";
    case EPIPE:
        return "читающая сторона канала закрыта";
    default:
        return std::strerror(errorNumber);
    }
}

Error fileError(const std::filesystem::path& path, const std::string& what, int errorNumber) {
    return Error(describeFile(path) + ": " + what + ": " + systemReason(errorNumber));
}

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

class OpenForReading {
public:
    explicit OpenForReading(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenForReading() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenForReading(const OpenForReading&) = delete;
    OpenForReading& operator=(const OpenForReading&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

Error tooLarge(const std::filesystem::path& path, std::uint64_t size, bool sizeKnown,
               std::size_t limit) {
    return Error(describeFile(path) + ": файл слишком велик" +
                 (sizeKnown ? " (" + std::to_string(size) + " байт)" : std::string()) +
                 ", допустимо не больше " + std::to_string(limit) + " байт");
}

// Reads until the end of the file or `most` bytes; `expected` sizes the first buffer. The
// buffer has room for one byte beyond what is expected, so the end is found without growing.
int readUpTo(int fd, Bytes& bytes, std::size_t most, std::size_t expected) {
    bytes.resize(std::min(most, expected + 1));
    std::size_t done = 0;
    while (done < most) {
        if (done == bytes.size())
            bytes.resize(std::min(most, std::max(2 * bytes.size(), ReadChunk)));
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    bytes.resize(done);
    return 0;
}

// The opened file's length when the system knows it (a regular file), else nothing.
struct Length {
    bool known = false;
    std::uint64_t size = 0;
};

Result<Length> lengthOf(int fd, const std::filesystem::path& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fileError(path, "ошибка чтения", errno);
    if (S_ISDIR(info.st_mode))
        return fileError(path, "не удалось открыть", EISDIR);
    if (!S_ISREG(info.st_mode))
        return Length{};
    return Length{true, std::uint64_t(info.st_size)};
}

// The start of the file, up to `limit` bytes. A file that goes on beyond the limit is cut
// there, or, with `refuseLonger`, refused, before anything is read where its length is known.
Result<FileHead> readStart(const std::filesystem::path& path, std::size_t limit,
                           bool refuseLonger) {
    OpenForReading file(path);
    if (file.fd() < 0)
        return fileError(path, "не удалось открыть", errno);
    auto length = lengthOf(file.fd(), path);
    if (!length)
        return length.error();
    if (refuseLonger && length->known && length->size > limit)
        return tooLarge(path, length->size, true, limit);
    FileHead head;
    std::size_t most = refuseLonger ? limit + 1 : limit;
    std::size_t expected =
        length->known ? std::size_t(std::min<std::uint64_t>(length->size, most)) : ReadChunk;
    if (int failure = readUpTo(file.fd(), head.bytes, most, expected); failure != 0)
        return fileError(path, "ошибка чтения", failure);
    // A file that grew while it was read, or one whose length the system does not know.
    if (refuseLonger && head.bytes.size() > limit)
        return tooLarge(path, 0, false, limit);
    head.size = head.bytes.size();
    if (length->known) {
        head.size = std::max<std::uint64_t>(head.size, length->size);
    } else if (head.bytes.size() == limit) {
        // A pipe or device: one byte more tells whether anything follows the head.
        std::uint8_t probe = 0;
        if (::read(file.fd(), &probe, 1) == 1)
            head.size = limit + 1;
    }
    return head;
}

} // namespace

Result<Bytes> readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    auto whole = readStart(path, limit, true);
    if (!whole)
        return whole.error();
    return std::move(whole->bytes);
}

Result<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit) {
    return readStart(path, limit, false);
}

Status writeAll(int fd, ByteSpan bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Error(systemReason(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Result<Bytes> readAll(int fd, const std::filesystem::path& name, std::size_t limit) {
    Bytes bytes;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fileError(name, "ошибка чтения", errno);
        }
        if (n == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return Error(describeFile(name) + ": больше " + std::to_string(limit) + " байт");
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

Status writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fileError(path, "не удалось записать", errno);
    Status written = writeAll(fd, bytes);
    if (::close(fd) != 0 && written.ok())
        return fileError(path, "ошибка записи", errno);
    if (!written.ok())
        return Error(describeFile(path) + ": ошибка записи: " + written.message());
    return {};
}

Status writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes) {
    auto temporary = TemporaryFile::createBeside(path, path, 0666, false);
    if (!temporary)
        return temporary.error();
    ByteSpan whole(bytes);
    if (Status written = temporary->write({&whole, 1}); !written)
        return written;
    if (Status finished = temporary->finish(); !finished)
        return finished;
    return temporary->moveIntoPlace();
}

} // namespace terravik
