#include "core/common/FileIo.h"

#include <cerrno>
#include <cstdio>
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
    default:
        return std::strerror(errorNumber);
    }
}

namespace {

Error fileError(const std::filesystem::path& path, const std::string& action, int errorNumber) {
    return Error(describeFile(path) + ": " + action + ": " + systemReason(errorNumber));
}

} // namespace

Status writeAll(int fd, const Bytes& bytes) {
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

Result<Bytes> readFileBytes(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fileError(path, "не удалось открыть", errno);
    auto bytes = readAll(fd, path);
    ::close(fd);
    return bytes;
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
    std::filesystem::path folder = path.parent_path();
    std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                          path.filename().string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return fileError(path, "не удалось записать", errno);
    std::string temporary(name.data());
    auto fail = [&](const std::string& reason) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Error(describeFile(path) + ": ошибка записи: " + reason);
    };
    Status written = writeAll(fd, bytes);
    if (!written.ok())
        return fail(written.message());
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
        return fail(systemReason(errno));
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        return Error(describeFile(path) + ": ошибка записи: " + systemReason(saved));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        return fileError(path, "не удалось записать", saved);
    }
    return {};
}

} // namespace terravik
