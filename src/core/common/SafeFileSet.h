#pragma once

#include "core/common/FileCalls.h"
#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/common/SaveJournal.h"
#include "core/common/TemporaryFile.h"

#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace terravik {

// A save of the user's files that reach the disk as one step: after a crash, a kill or an
// error at any moment the disk holds the old files or the new ones, never some of each.
//
// Each file is written to a hidden temporary beside its target and flushed. A set of several
// also writes a journal naming them (SaveJournal), flushed at once with
// them and their folder, and then exchanges each temporary with its target, so that an error
// half way is undone by exchanging back; once all are in place and the folders flushed, the
// journal goes, and with it the old contents, which the temporaries' names now hold. What a journal
// left behind is finished or undone by the next open or save in that folder. Where the file system
// cannot exchange two names the files are renamed over their targets instead, the descriptor last:
// an interrupted save is then finished by the next open, but an error half way cannot be undone.
//
// A link is written through: the new file replaces the link's target, and the link stays. A
// file being replaced keeps its mode (and its owner where the user may give it). A target
// that is no regular file, or that the user may not write, is refused before anything is
// written. Temporaries of a save that does not commit are removed.
class SafeFileSet {
public:
    explicit SafeFileSet(FileCalls& calls = systemFileCalls()) : m_calls(calls) {}

    // Writes the pieces, one after the other, to the temporary of `path`.
    Status add(const std::filesystem::path& path, std::span<const ByteSpan> pieces);
    Status add(const std::filesystem::path& path, const Bytes& bytes);
    // The temporary of `path`, to be written piece by piece: for a file too large to be built
    // in memory first. It stays the set's, valid until the commit.
    Result<TemporaryFile*> start(const std::filesystem::path& path);

    // Puts every file in place as one step (above), and removes the temporaries that saves of
    // the same files left when their processes ended.
    Status commit();

private:
    Status commitOne();
    Status commitTogether();
    Status flushTogether(const SaveJournal& journal, const std::vector<JournalEntry>& entries);
    // In the folders of the targets but `settled`, which the commit has cleared already.
    void removeLeftovers(const std::filesystem::path& settled) const;

    FileCalls& m_calls;
    std::deque<TemporaryFile> m_files; // a deque: started files stay where they are
};

// One file saved as a set of one.
Status saveFileSafely(const std::filesystem::path& path, const Bytes& bytes);

} // namespace terravik
