#pragma once

#include "core/common/FileCalls.h"
#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace terravik {

// One file of a save of several: the file it replaces, the temporary beside it that holds the
// new contents, and the files (by inode) the two names held before the save, by which a later
// open tells how far an interrupted save got.
struct JournalEntry {
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::uint64_t newFile = 0; // the temporary's
    std::uint64_t oldFile = 0; // the target's before the save; 0 when there was none
    // The journal was flushed together with the temporaries, so after a power loss it may be
    // on the disk where a temporary is not, or only part of one; false in a journal of the
    // first form, which took effect only once its files were flushed.
    bool flushedWithFiles = true;
};

// A save of several files reaches the disk as one step through a journal in the folder the
// files are named in: the journal names the temporaries and the files (inodes) each name
// holds, is flushed with them and their folder, all at once, before the first of them takes
// its target's place, and is removed once the last has and the folder is flushed again. A
// journal found after a power loss may name temporaries that did not reach the disk whole, but
// only while none of them is in place: such a save is undone, one with a file in place
// finished, as every temporary was on the disk before the first took its place. The save holds the
// journal locked while it runs, so that no other process takes a running save for an interrupted
// one; the lock goes with the process, however it ends. What a journal left is settled by
// finishInterruptedSaves (InterruptedSaves.h).
class SaveJournal {
public:
    // Writes the journal, locked, and starts it to the disk.
    static Result<SaveJournal> write(const std::filesystem::path& folder,
                                     const std::vector<JournalEntry>& entries);
    SaveJournal(SaveJournal&& other) noexcept;
    SaveJournal& operator=(SaveJournal&&) = delete;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;
    // Unlocks the journal; it stays on the disk unless it was removed.
    ~SaveJournal();

    // 0 or the system's error number.
    int flush(FileCalls& calls) const { return calls.flush(m_fd); }
    // The save is on the disk as a whole, or given back: the journal goes, and with it its lock.
    void remove(FileCalls& calls);
    // "The journal could not be written" in the folder, for the system's error number.
    Error writeError(int errorNumber) const;

    // Whether a file name is a journal's, and the process that wrote it.
    static bool isJournalName(const std::string& name);
    static std::optional<pid_t> ownerOf(const std::string& name);
    // The entries of a whole journal found in `folder`; nothing for one that a crash cut short
    // while it was written.
    static std::optional<std::vector<JournalEntry>> parse(const std::filesystem::path& folder,
                                                          std::string_view text);

private:
    SaveJournal(std::filesystem::path folder, std::filesystem::path path, int fd)
        : m_folder(std::move(folder)), m_path(std::move(path)), m_fd(fd) {}

    std::filesystem::path m_folder;
    std::filesystem::path m_path; // empty once removed
    int m_fd = -1;
};

// The folders of the entries' targets, and `also`, each once.
std::vector<std::filesystem::path> entryFolders(const std::vector<JournalEntry>& entries,
                                                const std::filesystem::path& also = {});
// Flushes those folders. 0 or the system's error number.
int flushEntryFolders(const std::vector<JournalEntry>& entries, FileCalls& calls,
                      const std::filesystem::path& also = {});

// Puts an entry's temporary in its target's place: the two exchange their files when the
// target exists and `exchange` holds, else the temporary is renamed over it. 0 or the system's
// error number.
int placeEntry(const JournalEntry& entry, bool exchange, FileCalls& calls);
// Undoes placeEntry: the old file back under the target's name, the new one under the
// temporary's. Impossible after a rename over an old file.
int takeBackEntry(const JournalEntry& entry, FileCalls& calls);

} // namespace terravik
