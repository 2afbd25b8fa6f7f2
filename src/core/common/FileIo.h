#pragma once

#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace terravik {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// The text files the program reads (descriptors, name books, the configuration, the tile rules,
// the race and army kind lists) are a few kilobytes; this leaves room for hand-made ones while
// a file of short lines still fits the memory a line list takes.
inline constexpr std::size_t MaxTextFileSize = 256 * 1024;

// Every reader opens its file through here: only a regular file (after its links) is opened,
// without waiting, so a named pipe, a device, a socket or a folder in place of a file is
// refused with what it is instead of hanging the program or reading without end. `fd` is the
// caller's to close.
struct OpenedFile {
    int fd = -1;
    std::uint64_t size = 0;
};
Result<OpenedFile> openRegularFile(const std::filesystem::path& path);

// An open descriptor, closed with its owner; -1 holds none.
class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd) : m_fd(fd) {}
    ~OwnedDescriptor();
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Nothing at all is there: no file and no link. A link to a missing file, a file that may not
// be read and any other failure are no absence; the readers that take a missing file as empty
// ask this, and let the read report the rest.
bool isAbsent(const std::filesystem::path& path);

// The whole file, or an error that names it and gives the system's reason. A file longer than
// `limit` is refused before anything is read, so no input can make the program take in more
// than its format can hold.
Result<Bytes> readFileBytes(const std::filesystem::path& path, std::size_t limit);

// The first bytes of a file, for formats whose length follows from their first fields.
struct FileHead {
    Bytes bytes;            // at most the limit asked for
    std::uint64_t size = 0; // the whole file's length
};
// At most `limit` bytes from the start of the file; what follows is never read.
Result<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit);

// Reads an open descriptor to its end; more than `limit` bytes is an error. `name` names it in
// errors.
Result<Bytes> readAll(int fd, const std::filesystem::path& name, std::size_t limit = SIZE_MAX);

// Writes the whole of `bytes` to an open descriptor; the error is the system's reason.
Status writeAll(int fd, ByteSpan bytes);

// Replaces whatever `path` names, a link planted there included, by a complete and flushed
// file. For the program's own files, never for the user's: see SafeFileSet.
Status writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// As writeFileAtomically, but not flushed: for the program's caches, which it makes again
// whenever they are missing or old. After a power loss the old file or none may be there, never
// a torn one; a start or an open waits for no disk.
Status writeCacheFile(const std::filesystem::path& path, const Bytes& bytes);

// Writes in place (create or truncate), for files the program rewrites whole on every change.
Status writeFileBytes(const std::filesystem::path& path, const Bytes& bytes);

// "the file … : reason" in the words the user sees, on one line: a control character in a
// path is shown escaped ("\n").
std::string describeFile(const std::filesystem::path& path);
std::string describeFolder(const std::filesystem::path& path);
std::string printableText(std::string_view text);
std::string systemReason(int errorNumber);
// What a file that is no regular file is: "это папка, а не файл", "это именованный канал, …".
std::string fileKindReason(mode_t mode);
// describeFile(path) + ": " + what + ": " + systemReason(errorNumber).
Error fileError(const std::filesystem::path& path, const std::string& what, int errorNumber);

} // namespace terravik
