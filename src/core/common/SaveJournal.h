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
};

// A save of several files reaches the disk as one step through a journal in the folder the
// files are named in: the journal names the complete and flushed temporaries and has its name,
// flushed, before the first of them takes its target's place, and it is removed once the last
// has. It is written while the files are, under a temporary name, and takes its own name only
// once they are flushed: a journal found after a crash always names whole files, and its
// writing goes to the disk with theirs instead of after them. The save holds it locked while
// it runs, so that no other process takes a running save for an interrupted one; the lock goes
// with the process, however it ends. What a journal left is settled by finishInterruptedSaves
// (InterruptedSaves.h).
class SaveJournal {
public:
    // Writes the journal beside its name, under a temporary one (TemporaryFile's), and starts
    // it to the disk.
    static Result<SaveJournal> write(const std::filesystem::path& folder,
                                     const std::vector<JournalEntry>& entries);
    SaveJournal(SaveJournal&& other) noexcept;
    SaveJournal& operator=(SaveJournal&&) = delete;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;
    // Unlocks the journal; it stays on the disk once named, unless it was removed.
    ~SaveJournal();

    // Once every file it names is flushed: flushes the journal, gives it its name and flushes
    // the folders of the files. From here on an interrupted save is settled by it.
    Status takeEffect(const std::vector<JournalEntry>& entries, FileCalls& calls);
    // The save is on the disk as a whole, or given back: the journal goes.
    void remove(FileCalls& calls);

    // Whether a file name is a journal's, and the process that wrote it.
    static bool isJournalName(const std::string& name);
    static std::optional<pid_t> ownerOf(const std::string& name);
    // The entries of a whole journal found in `folder`; nothing for one that a crash cut short
    // while it was written.
    static std::optional<std::vector<JournalEntry>> parse(const std::filesystem::path& folder,
                                                          std::string_view text);

private:
    SaveJournal(std::filesystem::path folder, std::filesystem::path path,
                std::filesystem::path unnamed, int fd)
        : m_folder(std::move(folder)), m_path(std::move(path)), m_unnamed(std::move(unnamed)),
          m_fd(fd) {}

    std::filesystem::path m_folder;
    std::filesystem::path m_path;    // the journal's name; empty once removed
    std::filesystem::path m_unnamed; // its temporary name until it takes effect
    int m_fd = -1;
};

// Flushes the folders of the entries' targets, and `also`. 0 or the system's error number.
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
