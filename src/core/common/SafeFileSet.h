#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/common/TemporaryFile.h"

#include <deque>
#include <filesystem>
#include <span>
#include <vector>

namespace terravik {

// A save of the user's files that reach the disk together. Each file is written to a hidden
// temporary beside its target; only when every one is complete are they flushed and then
// renamed into place, one after the other, so that a crash leaves the old files or the new
// ones. A link is written through: the new file replaces the link's target, and the link
// stays. A file being replaced keeps its mode (and its owner where the user may give it).
// A target that is no regular file, or that the user may not write, is refused before
// anything is written. Temporaries of a save that does not commit are removed.
class SafeFileSet {
public:
    // Writes the pieces, one after the other, to the temporary of `path`.
    Status add(const std::filesystem::path& path, std::span<const ByteSpan> pieces);
    Status add(const std::filesystem::path& path, const Bytes& bytes);
    // The temporary of `path`, to be written piece by piece: for a file too large to be built
    // in memory first. It stays the set's, valid until the commit.
    Result<TemporaryFile*> start(const std::filesystem::path& path);

    // Flushes every temporary, renames them into place in the order they were added, and
    // removes the temporaries that earlier saves of the same files left behind.
    Status commit();

private:
    std::deque<TemporaryFile> m_files; // a deque: started files stay where they are
};

// One file saved as a set of one.
Status saveFileSafely(const std::filesystem::path& path, const Bytes& bytes);

} // namespace terravik
