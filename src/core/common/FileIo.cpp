/*
 * Reads and writes whole files and words their errors for the user. Path readers go through
 * openRegularFile and then readStart, which serves both the whole-file and the head reader;
 * readAll takes a descriptor that is already open. Writing goes either in place through
 * writeFileBytes or through a TemporaryFile that is renamed over the path, with the FileCalls
 * object deciding whether flushes are real. Error texts are put together from describeFile and
 * systemReason, so errno has to be taken before another system call can change it.
 */
#include "core/common/FileIo.h"

#include "core/common/InterfaceText.h"
#include "core/common/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik {

// Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable, while control bytes and 0x7F
// are escaped: byte 0x1B becomes "\x1B". A backslash is not escaped, so the result is for display
// and cannot be turned back into the path.
std::string printableText(std::string_view path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xF];
        }
    }
    return shown;
}

std::string describeFile(const std::filesystem::path& path) {
    return INTERFACE_TEXT("core", "Файл \"") + printableText(path.string()) + "\"";
}

std::string describeFolder(const std::filesystem::path& path) {
    return INTERFACE_TEXT("core", "Папка \"") + printableText(path.string()) + "\"";
}

// Several error numbers share one text where the user would see no difference; a number without a
// text of its own is shown as digits, so it can still be looked up.
std::string systemReason(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return INTERFACE_TEXT("core", "файл не найден");
    case EACCES:
    case EPERM:
        return INTERFACE_TEXT("core", "нет доступа");
    case EISDIR:
        return INTERFACE_TEXT("core", "это папка, а не файл");
    case ENOSPC:
        return INTERFACE_TEXT("core", "нет места на диске");
    case EDQUOT:
        return INTERFACE_TEXT("core", "превышена дисковая квота");
    case EROFS:
        return INTERFACE_TEXT("core", "диск только для чтения");
    case EPIPE:
        return INTERFACE_TEXT("core", "читающая сторона канала закрыта");
    case EIO:
        return INTERFACE_TEXT("core", "ошибка ввода-вывода");
    case ELOOP:
        return INTERFACE_TEXT("core", "ссылки образуют петлю или их слишком много");
    case ENAMETOOLONG:
        return INTERFACE_TEXT("core", "слишком длинное имя");
    case ENOTDIR:
        return INTERFACE_TEXT("core", "часть пути не является папкой");
    case EMFILE:
    case ENFILE:
        return INTERFACE_TEXT("core", "открыто слишком много файлов");
    case ENOMEM:
        return INTERFACE_TEXT("core", "не хватает памяти");
    case EBUSY:
    case ETXTBSY:
        return INTERFACE_TEXT("core", "файл занят");
    case EFBIG:
        return INTERFACE_TEXT("core", "файл слишком велик");
    case ENXIO:
    case ENODEV:
        return INTERFACE_TEXT("core", "устройство недоступно");
    case EXDEV:
        return INTERFACE_TEXT("core", "файлы на разных дисках");
    case EEXIST:
        return INTERFACE_TEXT("core", "файл уже существует");
    case EAGAIN:
        return INTERFACE_TEXT("core", "файл временно недоступен");
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return INTERFACE_TEXT("core", "файловая система не поддерживает эту операцию");
    default:
        return INTERFACE_TEXT("core", "системная ошибка ") + std::to_string(errorNumber);
    }
}

// S_ISREG is not tested here, so call it only for a mode already known not to be a regular file's;
// a regular one would get the last text.
std::string fileKindReason(mode_t mode) {
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return INTERFACE_TEXT("core", "это именованный канал, а не файл");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return INTERFACE_TEXT("core", "это устройство, а не файл");
    if (S_ISSOCK(mode))
        return INTERFACE_TEXT("core", "это сокет, а не файл");
    return INTERFACE_TEXT("core", "это не обычный файл");
}

Error fileError(const std::filesystem::path& path, const std::string& what, int errorNumber) {
    return Error(describeFile(path) + ": " + what + ": " + systemReason(errorNumber));
}

namespace {

// The step by which readAll reads, and the least size readUpTo grows a full buffer to, unless its
// `most` is smaller.
constexpr std::size_t ReadChunk = 1 << 16;

Error tooLarge(const std::filesystem::path& path, std::uint64_t size, std::size_t limit) {
    return Error(describeFile(path) + INTERFACE_TEXT("core", ": файл слишком велик (") +
                 std::to_string(size) + INTERFACE_TEXT("core", " байт), допустимо не больше ") +
                 std::to_string(limit) + INTERFACE_TEXT("core", " байт"));
}

// Reads until the end of the file or `most` bytes into a buffer sized for `expected`, with
// room for one byte beyond it, so the end is found without growing.
int readUpTo(int fd, Bytes& bytes, std::size_t most, std::size_t expected) {
    // With expected 10 and most 101 the buffer starts at 11 bytes: one read brings the 10, and the
    // next, into the spare byte, returns 0 and ends the loop.
    bytes.resize(std::min(most, expected + 1));
    std::size_t done = 0;
    while (done < most) {
        // Reached when the file holds more than expected, for instance one that reports size 0. An
        // 11-byte buffer then grows to 65536 bytes and later doubles, capped at `most`.
        if (done == bytes.size())
            bytes.resize(std::min(most, std::max(2 * bytes.size(), ReadChunk)));
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the read before any byte came; nothing is lost by asking again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    // Drops the unused tail, so the size of `bytes` is the count of bytes read.
    bytes.resize(done);
    return 0;
}

// Why `path` cannot be opened when stat() fails with `errorNumber`: a link whose target is
// missing (a drive not mounted, a file moved) is no missing file.
Error statError(const std::filesystem::path& path, int errorNumber) {
    struct stat link {};
    // stat() follows links and lstat() does not, so a link that lstat() finds after ENOENT is one
    // that leads nowhere.
    if (errorNumber == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // If the link cannot be read, the target is empty and the message is still given, without
        // a throw.
        std::error_code ignored;
        std::filesystem::path target = std::filesystem::read_symlink(path, ignored);
        return Error(
            describeFile(path) +
            INTERFACE_TEXT("core", ": не удалось открыть: это ссылка на отсутствующий файл \"") +
            printableText(target.string()) + "\"");
    }
    return fileError(path, INTERFACE_TEXT("core", "не удалось открыть"), errorNumber);
}

// The start of the file, up to `limit` bytes. A file that goes on beyond the limit is cut
// there, or, with `refuseLonger`, refused before anything is read.
Result<FileHead> readStart(const std::filesystem::path& path, std::size_t limit,
                           bool refuseLonger) {
    auto file = openRegularFile(path);
    if (!file)
        return file.error();
    // From here on the descriptor is closed on every return.
    OwnedDescriptor open(file->fd);
    if (refuseLonger && file->size > limit)
        return tooLarge(path, file->size, limit);
    FileHead head;
    // One byte past the limit is enough to tell a file that is too long from one of exactly the
    // limit: with limit 100, reading 101 bytes means refusal.
    std::size_t most = refuseLonger ? limit + 1 : limit;
    std::size_t expected = std::size_t(std::min<std::uint64_t>(file->size, most));
    if (int failure = readUpTo(open.fd(), head.bytes, most, expected); failure != 0)
        return fileError(path, INTERFACE_TEXT("core", "ошибка чтения"), failure);
    // A file that grew while it was read.
    if (refuseLonger && head.bytes.size() > limit)
        return tooLarge(path, head.bytes.size(), limit);
    // The size was taken at the open; a file that grew since may have given more bytes than that,
    // and `size` must not be less than what `bytes` holds.
    head.size = std::max<std::uint64_t>(head.bytes.size(), file->size);
    return head;
}

} // namespace

OwnedDescriptor::~OwnedDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Result<OpenedFile> openRegularFile(const std::filesystem::path& path) {
    // Told before the open: opening a named pipe for reading waits for a writer, and opening
    // a device may start it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return statError(path, errno);
    if (!S_ISREG(info.st_mode))
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": не удалось открыть: ") +
                     fileKindReason(info.st_mode));
    // Non-blocking, for a file that was swapped for a pipe after the look; checked again below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fileError(path, INTERFACE_TEXT("core", "не удалось открыть"), errno);
    // The name may lead to another file than the one stat() saw, so the kind and the size are
    // taken from the descriptor itself.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Saved before close(), which may overwrite errno.
        int failure = errno;
        bool regular = S_ISREG(info.st_mode);
        ::close(fd);
        // A regular mode here means that fstat() itself failed and `info` still holds what stat()
        // gave; otherwise the kind of the file is the reason.
        if (regular)
            return fileError(path, INTERFACE_TEXT("core", "ошибка чтения"), failure);
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": не удалось открыть: ") +
                     fileKindReason(info.st_mode));
    }
    return OpenedFile{fd, std::uint64_t(info.st_size)};
}

bool isAbsent(const std::filesystem::path& path) {
    struct stat info {};
    // lstat() makes a dangling link count as present. Only ENOENT is absence, so a denied folder
    // or a path through a non-folder gives false.
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

Result<Bytes> readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    auto whole = readStart(path, limit, true);
    if (!whole)
        return whole.error();
    return std::move(whole->bytes);
}

Result<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit) {
    return readStart(path, limit, false);
}

// write() may take fewer bytes than asked, so the loop goes on from `done`. The error carries no
// file name, which is for the caller to add, as writeFileBytes does.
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
    // Room for the most that is read, taken by the system only as it is filled, so a stream
    // costs what it brings and no more than the limit.
    bytes.reserve(std::min(limit, std::size_t(64) << 20) + ReadChunk);
    std::size_t done = 0;
    for (;;) {
        // Each pass makes room for a whole chunk after what is already there; within the reserved
        // space this moves no data.
        bytes.resize(done + ReadChunk);
        ssize_t n = ::read(fd, bytes.data() + done, ReadChunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fileError(name, INTERFACE_TEXT("core", "ошибка чтения"), errno);
        }
        done += std::size_t(n);
        // Tested before the end of the stream: exactly `limit` bytes pass, and one more is refused
        // without reading the rest.
        if (done > limit)
            return Error(describeFile(name) +
                         INTERFACE_TEXT("core", ": слишком велик, допустимо не больше ") +
                         std::to_string(limit) + INTERFACE_TEXT("core", " байт"));
        if (n == 0) {
            bytes.resize(done);
            return bytes;
        }
    }
}

// O_TRUNC empties the old file at the open, so a failure after that leaves a partial file and not
// the old content.
Status writeFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fileError(path, INTERFACE_TEXT("core", "не удалось записать"), errno);
    Status written = writeAll(fd, bytes);
    // close() runs whatever writeAll gave, so the descriptor is not leaked, but its error is
    // reported only when the write succeeded; otherwise the earlier failure is the one to tell.
    if (::close(fd) != 0 && written.ok())
        return fileError(path, INTERFACE_TEXT("core", "ошибка записи"), errno);
    if (!written.ok())
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": ошибка записи: ") +
                     written.message());
    return {};
}

namespace {

// Reports success for a flush without making it; renames and removals still go to the system
// through the base class.
class CallsWithoutFlush final : public FileCalls {
public:
    int flush(int) override { return 0; }
};

// The order matters: the temporary is written and finished before it is moved onto `path`, and a
// failure in an earlier step returns before the move is tried. `calls` decides whether finishing
// waits for the disk.
Status writeByRenaming(const std::filesystem::path& path, const Bytes& bytes, FileCalls& calls) {
    auto temporary = TemporaryFile::createBeside(path, path, 0666, false);
    if (!temporary)
        return temporary.error();
    ByteSpan whole(bytes);
    if (Status written = temporary->write({&whole, 1}); !written)
        return written;
    if (Status finished = temporary->finish(calls); !finished)
        return finished;
    return temporary->moveIntoPlace(calls);
}

} // namespace

Status writeFileAtomically(const std::filesystem::path& path, const Bytes& bytes) {
    return writeByRenaming(path, bytes, systemFileCalls());
}

// The calls object lives on the stack for this one write, so the shared systemFileCalls() keeps
// its real flush.
Status writeCacheFile(const std::filesystem::path& path, const Bytes& bytes) {
    CallsWithoutFlush calls;
    return writeByRenaming(path, bytes, calls);
}

} // namespace terravik
