/*
 * Writes a file's new contents under a hidden name in the target's folder, then renames that file
 * over the target. The calls go in the order createBeside, write, finish, moveIntoPlace; finish
 * gives up the descriptor, so takeOwner has to come before it. An object owns an open descriptor
 * and a name on the disk, and the destructor gives back whichever it still holds: m_fd is -1 once
 * handed over, m_path is empty once the name is no longer its own. ownerOf reads the names
 * nameBeside builds, so the two must change together.
 */
#include "core/common/TemporaryFile.h"

#include "core/common/InterfaceText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace terravik {

namespace {

constexpr char SuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 8;
constexpr int CreateAttempts = 100;
constexpr std::string_view Marker = ".terravik-";

bool isSuffixLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The owner of a name's tail "PID-XXXXXXXX", the part after the marker.
std::optional<pid_t> ownerOfTail(std::string_view tail) {
    // Nine digits at most keep `pid` within a 32-bit integer. For "4711-Ab3dEf9h" the dash is at 4
    // and the size is 13 = 4 + 1 + 8, so the owner is 4711.
    std::size_t dash = tail.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 ||
        tail.size() != dash + 1 + SuffixLength)
        return std::nullopt;
    pid_t pid = 0;
    for (char c : tail.substr(0, dash)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    std::string_view suffix = tail.substr(dash + 1);
    if (!std::all_of(suffix.begin(), suffix.end(), isSuffixLetter))
        return std::nullopt;
    return pid;
}

// Writes every piece, in as few calls as the system allows.
int writePieces(int fd, std::span<const ByteSpan> pieces) {
    std::size_t piece = 0;
    std::size_t offset = 0; // into pieces[piece]
    std::vector<iovec> batch;
    while (piece < pieces.size()) {
        batch.clear();
        for (std::size_t i = piece; i < pieces.size() && batch.size() < IOV_MAX; ++i) {
            // Only the first piece of a batch can be partly written already; empty pieces are left
            // out.
            std::size_t skip = i == piece ? offset : 0;
            if (pieces[i].size() > skip)
                batch.push_back(
                    {const_cast<std::uint8_t*>(pieces[i].data() + skip), pieces[i].size() - skip});
        }
        // Pieces remain, but all of them are empty, so there is nothing to write.
        if (batch.empty())
            return 0;
        ssize_t written = ::writev(fd, batch.data(), int(batch.size()));
        if (written < 0) {
            // Interrupted before anything was written: the same batch is built again from the
            // unchanged position.
            if (errno == EINTR)
                continue;
            return errno;
        }
        auto left = std::size_t(written);
        // Moves the position past what was written, which may be less than asked. With pieces of
        // 10, 20 and 30 bytes and 25 written, the first is passed, 15 are left, and the next batch
        // starts 15 bytes into the second.
        while (piece < pieces.size() && left >= pieces[piece].size() - offset) {
            left -= pieces[piece].size() - offset;
            offset = 0;
            ++piece;
        }
        offset += left;
    }
    return 0;
}

} // namespace

// One call for the whole part: a std::random_device asks the processor what it offers first,
// which a virtual machine traps, at some 9 µs a name where this takes 1 µs.
std::string TemporaryFile::randomNamePart() {
    std::uint8_t bytes[SuffixLength];
    if (::getentropy(bytes, sizeof bytes) != 0) {
        std::random_device random;
        for (std::uint8_t& byte : bytes)
            byte = std::uint8_t(random());
    }
    std::string part;
    // The size less one leaves out the string's closing zero, so the index runs from 0 to 61: byte
    // 200 gives 200 % 62 = 14, the letter 'O'.
    for (std::uint8_t byte : bytes)
        part.push_back(SuffixLetters[byte % (sizeof SuffixLetters - 1)]);
    return part;
}

std::filesystem::path TemporaryFile::nameBeside(const std::filesystem::path& target) {
    // A bare "map.dat" has no parent path and becomes "./.map.dat.terravik-4711-Ab3dEf9h". Staying
    // in the target's folder lets a rename put the file in place without copying.
    std::filesystem::path folder = target.parent_path();
    return (folder.empty() ? std::string(".") : folder.string()) + "/." +
           target.filename().string() + std::string(Marker) + std::to_string(::getpid()) + "-" +
           randomNamePart();
}

Result<TemporaryFile> TemporaryFile::createBeside(const std::filesystem::path& target,
                                                  const std::filesystem::path& shown, mode_t mode,
                                                  bool exactMode) {
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        std::filesystem::path name = nameBeside(target);
        // O_EXCL makes the call fail on a name already taken instead of opening someone else's
        // file.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0666);
        if (fd < 0) {
            // Only a taken name is worth another try; a different error would meet the next name
            // too.
            if (errno == EEXIST)
                continue;
            return fileError(shown, INTERFACE_TEXT("core", "не удалось записать"), errno);
        }
        // From here the object owns the descriptor and the name, so each error return below closes
        // and removes the file.
        TemporaryFile file(target, shown, name, fd);
        struct stat created {};
        if (::fstat(fd, &created) != 0)
            return file.writeError(errno);
        file.m_inode = std::uint64_t(created.st_ino);
        file.m_owner = created.st_uid;
        file.m_group = created.st_gid;
        // Set before a byte is written, so a private file is never readable by others.
        if (exactMode && (created.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0)
            return file.writeError(errno);
        return file;
    }
    return fileError(shown, INTERFACE_TEXT("core", "не удалось записать"), EEXIST);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_target(std::move(other.m_target)), m_shown(std::move(other.m_shown)),
      m_path(std::move(other.m_path)), m_fd(other.m_fd), m_inode(other.m_inode),
      m_owner(other.m_owner), m_group(other.m_group) {
    // A moved-from path has no promised value; left filled, it would make the other object's
    // destructor delete this one's file.
    other.m_path.clear();
    other.m_fd = -1;
}

TemporaryFile::~TemporaryFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

Error TemporaryFile::writeError(int errorNumber) const {
    return Error(describeFile(m_shown) + INTERFACE_TEXT("core", ": ошибка записи: ") +
                 systemReason(errorNumber));
}

// Skips the system call when the file already has this owner and group, as read at creation.
void TemporaryFile::takeOwner(uid_t owner, gid_t group) {
    if (m_owner != owner || m_group != group) {
        [[maybe_unused]] int ignored = ::fchown(m_fd, owner, group);
    }
}

Status TemporaryFile::write(std::span<const ByteSpan> pieces) {
    if (int failure = writePieces(m_fd, pieces); failure != 0)
        return writeError(failure);
    // The disk starts on this file while the next ones are written, so that the flushes of a
    // set overlap instead of waiting for each other; finish() still waits for all of it.
    ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return {};
}

Status TemporaryFile::finish(FileCalls& calls) {
    int fd = m_fd;
    // Given up before the flush, so that the destructor cannot close the same number again after
    // it may have been reused.
    m_fd = -1;
    if (int failure = calls.flush(fd); failure != 0) {
        ::close(fd);
        return writeError(failure);
    }
    // Some file systems report a failed write only at the close, so its result counts as well.
    if (::close(fd) != 0)
        return writeError(errno);
    return {};
}

Status TemporaryFile::moveIntoPlace(FileCalls& calls) {
    // On failure m_path stays set, and the destructor removes the temporary.
    if (int failure = calls.rename(m_path, m_target, RenameMode::Replace); failure != 0)
        return fileError(m_shown, INTERFACE_TEXT("core", "не удалось записать"), failure);
    m_path.clear();
    return {};
}

std::optional<pid_t> TemporaryFile::ownerOf(const std::string& name) {
    // The last marker counts, since the target's own name may contain one. At least one character
    // must stand between the leading dot and the marker: in ".map.terravik-4711-Ab3dEf9h" it is at
    // 4.
    std::size_t marker = name.rfind(Marker);
    if (!name.starts_with('.') || marker == std::string::npos || marker < 2)
        return std::nullopt;
    return ownerOfTail(std::string_view(name).substr(marker + Marker.size()));
}

} // namespace terravik
