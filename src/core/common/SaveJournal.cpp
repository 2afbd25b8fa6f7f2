/*
 * Writes, parses and removes the journal by which an interrupted save of several files can be
 * settled, and moves single entries into place or back. write() creates a locked file that lists
 * every target with its temporary and the numbers of the new and old files, closed by a checksum
 * line; parse() turns such text back into entries or refuses it whole. The lock lasts as long as
 * the object's descriptor, so the object must outlive the save's last step.
 */
#include "core/common/SaveJournal.h"

#include "core/common/FileIo.h"
#include "core/common/TemporaryFile.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace terravik {

namespace {

constexpr std::string_view JournalPrefix = ".terravik-save-";
constexpr std::string_view JournalSuffix = ".journal";
constexpr std::string_view Header = "terravik save journal 3\n";
// Written once its files were flushed, by the builds before the flushes at once; still settled.
constexpr std::string_view FirstHeader = "terravik save journal 1\n";
// Flushed with its files, each line ending in the new file's size and checksum, which nothing
// reads any longer: a save with no file in place is undone either way.
constexpr std::string_view SecondHeader = "terravik save journal 2\n";
constexpr std::string_view EndMark = "end ";

// FNV-1a: a journal torn by a crash is told from a whole one.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Paths may hold any byte; in the journal's lines a blank, a tab, a line break and '%' are
// written as %XX.
std::string escaped(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // "a b%" becomes "a%20b%25"; bytes from 0x80 up pass unchanged, so UTF-8 names stay
        // readable.
        if (byte <= 0x20 || byte == '%' || byte == 0x7F) {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must be there: in "a%2" the '%' is at 1 and the size is 3, so 1 + 2 >= 3
        // refuses it.
        if (i + 2 >= text.size())
            return std::nullopt;
        auto [end, failure] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops at the first character that is no hex digit, so "%2g" ends one short
        // and is refused.
        if (failure != std::errc() || end != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// The whole text must be decimal digits: an empty text, a sign, trailing characters or an overflow
// gives nothing.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The parts are views into `line` and live no longer than its text. Escaping leaves no tab inside
// a path, so the number of parts can be relied on to check a line.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        parts.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    parts.push_back(line.substr(start));
    return parts;
}

// A target in the journal's folder is written by its name alone, so that a folder moved or
// mounted elsewhere after a crash is still settled; one elsewhere (through a link) in full.
std::string targetText(const std::filesystem::path& folder, const std::filesystem::path& target) {
    // The paths are compared as written, so the same folder spelled another way is written in
    // full, which parse() accepts too.
    if (folderOf(target) == folder)
        return target.filename().string();
    return std::filesystem::absolute(target).string();
}

std::string journalText(const std::filesystem::path& folder,
                        const std::vector<JournalEntry>& entries) {
    std::string text(Header);
    for (const JournalEntry& entry : entries)
        text += escaped(targetText(folder, entry.target)) + "\t" +
                escaped(entry.temporary.filename().string()) + "\t" +
                std::to_string(entry.newFile) + "\t" + std::to_string(entry.oldFile) + "\n";
    // The sum covers the header and the entry lines but not the end line; parse() must split the
    // text at the same place.
    return text + std::string(EndMark) + std::to_string(checksum(text)) + "\n";
}

} // namespace

std::optional<std::vector<JournalEntry>> SaveJournal::parse(const std::filesystem::path& folder,
                                                            std::string_view text) {
    const bool first = text.starts_with(FirstHeader);
    const bool second = text.starts_with(SecondHeader);
    if ((!first && !second && !text.starts_with(Header)) || !text.ends_with('\n'))
        return std::nullopt;
    // Starting at size - 2 skips the final line break and finds the one before the end line. With
    // "H\nend 5\n", 8 bytes, the search starts at 6 and stops at 1, so the body is "H\n" and the
    // end line "end 5".
    std::size_t endLine = text.rfind('\n', text.size() - 2);
    if (endLine == std::string_view::npos)
        return std::nullopt;
    std::string_view body = text.substr(0, endLine + 1);
    std::string_view end = text.substr(endLine + 1, text.size() - endLine - 2);
    // A number that cannot be read is an empty optional, which equals no checksum, so it is
    // refused here as well.
    if (!end.starts_with(EndMark) || number(end.substr(EndMark.size())) != checksum(body))
        return std::nullopt;
    std::vector<JournalEntry> entries;
    // The three headers differ in one digit and have the same length, so this skips whichever was
    // found.
    std::size_t start = Header.size();
    while (start < body.size()) {
        // Always found, as the body ends with a line break.
        std::size_t newline = body.find('\n', start);
        std::vector<std::string_view> parts = fields(body.substr(start, newline - start));
        start = newline + 1;
        if (parts.size() != (second ? 6u : 4u))
            return std::nullopt;
        auto target = unescaped(parts[0]);
        auto temporary = unescaped(parts[1]);
        auto newFile = number(parts[2]);
        auto oldFile = number(parts[3]);
        // The temporary is looked for beside its target, so its name may not bring a folder of its
        // own. One bad entry refuses the whole journal, since settling part of a set would mix old
        // and new files.
        if (!target || !temporary || !newFile || !oldFile || target->empty() ||
            !TemporaryFile::isTemporaryName(*temporary) ||
            temporary->find('/') != std::string::npos)
            return std::nullopt;
        std::filesystem::path targetPath(*target);
        if (!targetPath.is_absolute())
            targetPath = folder / targetPath;
        // The last value is false just for the first format, whose files were flushed before the
        // journal was written.
        entries.push_back(
            {targetPath, folderOf(targetPath) / *temporary, *newFile, *oldFile, !first});
    }
    return entries;
}

namespace {

Error journalError(const std::filesystem::path& folder, int errorNumber) {
    return Error(describeFolder(folder) +
                 ": не удалось записать журнал сохранения: " + systemReason(errorNumber));
}

} // namespace

Result<SaveJournal> SaveJournal::write(const std::filesystem::path& folder,
                                       const std::vector<JournalEntry>& entries) {
    std::string text = journalText(folder, entries);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path path =
            folder / (std::string(JournalPrefix) + std::to_string(::getpid()) + "-" +
                      TemporaryFile::randomNamePart() + std::string(JournalSuffix));
        // O_EXCL fails on a name already in use, so another save's journal is never opened; a new
        // random part is then drawn, up to 100 times.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return journalError(folder, errno);
        // The object owns the descriptor from here on, so every return below closes it or hands it
        // on.
        SaveJournal journal(folder, path, fd);
        // Locked before it is whole: a whole journal that is not locked is a save that is over.
        ::flock(fd, LOCK_EX);
        if (Status written = writeAll(
                fd, ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
            !written) {
            journal.remove(systemFileCalls());
            return Error(describeFolder(folder) +
                         ": не удалось записать журнал сохранения: " + written.message());
        }
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        // The call above merely starts the write-out; the journal is not durable until the caller
        // has flushed it.
        return journal;
    }
    return journalError(folder, EEXIST);
}

SaveJournal::SaveJournal(SaveJournal&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_path(std::move(other.m_path)), m_fd(other.m_fd) {
    // The emptied source neither closes the descriptor, which would drop the lock, nor removes the
    // file.
    other.m_path.clear();
    other.m_fd = -1;
}

// Closes without removing: a journal whose save was not settled stays on the disk, now unlocked,
// for a later open to find.
SaveJournal::~SaveJournal() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Error SaveJournal::writeError(int errorNumber) const {
    return journalError(m_folder, errorNumber);
}

void SaveJournal::remove(FileCalls& calls) {
    // Removed while still locked, so that no other process takes it for an interrupted save;
    // closed here, so that its file is freed in the caller's time, on a worker when it is one.
    if (!m_path.empty())
        calls.remove(m_path);
    // Cleared so that a second call, or the destructor after this one, does nothing.
    m_path.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::optional<pid_t> SaveJournal::ownerOf(const std::string& name) {
    if (!isJournalName(name))
        return std::nullopt;
    std::string_view tail = std::string_view(name).substr(JournalPrefix.size());
    auto pid = number(tail.substr(0, tail.find('-')));
    if (!pid)
        return std::nullopt;
    return pid_t(*pid);
}

bool SaveJournal::isJournalName(const std::string& name) {
    if (!name.starts_with(JournalPrefix) || !name.ends_with(JournalSuffix))
        return false;
    // The prefix ends in '-', which the suffix does not hold, so the two cannot overlap and this
    // length cannot wrap.
    std::string_view tail = std::string_view(name).substr(
        JournalPrefix.size(), name.size() - JournalPrefix.size() - JournalSuffix.size());
    std::size_t dash = tail.find('-');
    // The tail is a process number, a dash and eight characters: "123-abcdefgh" has its dash at 3
    // and a size of 3 + 9 = 12.
    return dash != std::string_view::npos && dash > 0 && number(tail.substr(0, dash)) &&
           tail.size() == dash + 9;
}

std::vector<std::filesystem::path> entryFolders(const std::vector<JournalEntry>& entries,
                                                const std::filesystem::path& also) {
    // A set, so that a folder shared by several targets is flushed once.
    std::set<std::filesystem::path> folders;
    if (!also.empty())
        folders.insert(also);
    for (const JournalEntry& entry : entries)
        folders.insert(folderOf(entry.target));
    return {folders.begin(), folders.end()};
}

// Stops at the first failure and returns its error number; 0 means that every folder was flushed.
int flushEntryFolders(const std::vector<JournalEntry>& entries, FileCalls& calls,
                      const std::filesystem::path& also) {
    for (const std::filesystem::path& folder : entryFolders(entries, also))
        if (int failure = flushFolder(calls, folder); failure != 0)
            return failure;
    return 0;
}

int placeEntry(const JournalEntry& entry, bool exchange, FileCalls& calls) {
    // An old file number of 0 means the target did not exist. After an exchange the temporary's
    // name holds the old contents, which is what makes taking back possible; after a replace they
    // are gone.
    if (entry.oldFile != 0)
        return calls.rename(entry.temporary, entry.target,
                            exchange ? RenameMode::Exchange : RenameMode::Replace);
    // Refuses to overwrite a file that has appeared under the target's name since the save began.
    int failure = calls.rename(entry.temporary, entry.target, RenameMode::NoReplace);
    // A file system that cannot refuse to replace: the name was free when the save began.
    if (failure == EINVAL)
        failure = calls.rename(entry.temporary, entry.target, RenameMode::Replace);
    return failure;
}

int takeBackEntry(const JournalEntry& entry, FileCalls& calls) {
    // An exchange is its own inverse, so this must be run only on an entry that is in place: on
    // any other it would put the new file there.
    if (entry.oldFile != 0)
        return calls.rename(entry.temporary, entry.target, RenameMode::Exchange);
    // There was no old file, so moving the new one back to its temporary name leaves the target's
    // name free again.
    return calls.rename(entry.target, entry.temporary, RenameMode::Replace);
}

} // namespace terravik
