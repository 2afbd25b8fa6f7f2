#pragma once

#include "core/common/SaveWorkers.h"

#include <cstddef>
#include <filesystem>
#include <functional>

namespace terravik {

// How a rename treats the name it moves to.
enum class RenameMode {
    Replace,   // whatever the name held is replaced
    Exchange,  // both names stay, each now naming the other's file
    NoReplace, // refused where the name holds something
};

// The calls of a save after which the disk holds something it did not: a flush of a file or
// a folder, a rename, a removal. A save makes them through here so that a test can make any
// one of them fail, or stop the process at it, and look at what the disk then holds. Each
// gives 0 or the system's error number.
class FileCalls {
public:
    FileCalls() = default;
    FileCalls(const FileCalls&) = delete;
    FileCalls& operator=(const FileCalls&) = delete;
    virtual ~FileCalls() = default;
    virtual int flush(int fd);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       RenameMode mode);
    virtual int remove(const std::filesystem::path& path);

    // Runs `call(0)` … `call(count - 1)`, each making calls of the above, at once on threads
    // kept for it (SaveWorkers), and returns once all have returned.
    void together(std::size_t count, const std::function<void(std::size_t)>& call) {
        m_workers.runAll(count, call);
    }

private:
    SaveWorkers m_workers;
};

// The system's own calls, which the program uses; it holds only the threads of `together`.
FileCalls& systemFileCalls();

// Flushes the names of a folder (files made, renamed, removed) to the disk. A folder that
// cannot be opened or flushed at all is no failure; an error of the disk is.
int flushFolder(FileCalls& calls, const std::filesystem::path& folder);

// Where a file of `path` goes: "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// A file system that cannot exchange two names says so with one of these.
bool exchangeUnsupported(int errorNumber);

} // namespace terravik
