#pragma once

#include "render/PngWriter.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace terravik {

// A picture's rows in groups of about a megabyte of pixel data, each group drawn, converted
// to the file's bytes and compressed on one of a fixed pool of threads (no more than the
// processor has), and handed back in the file's order. Every group but the last ends on a
// byte boundary (a sync flush), so the groups joined make one raw deflate stream; the last one
// ends it. Each thread keeps its buffers and its zlib stream from group to group.
class PngGroupPool {
public:
    struct Group {
        const std::uint8_t* bytes = nullptr;
        std::size_t size = 0;
        std::uint32_t adler = 1; // of the group's uncompressed bytes
        std::size_t rawSize = 0;
    };

    PngGroupPool(int width, int height, int level, const PngRowSource& rows);
    // Stops the threads once they have finished the groups they are on.
    ~PngGroupPool();
    PngGroupPool(const PngGroupPool&) = delete;
    PngGroupPool& operator=(const PngGroupPool&) = delete;

    int groupCount() const { return m_groupCount; }
    // Waits for the next group in the file's order; false when zlib failed on it. The group's
    // bytes stay valid until the next call, which hands its room to a later group.
    bool next(Group& group);

private:
    struct Workspace;
    struct Compressed;
    void work(Workspace& workspace);
    void compress(int group, Workspace& workspace, Compressed& out) const;

    int m_width;
    int m_height;
    int m_level;
    const PngRowSource& m_rows;
    int m_rowsPerGroup;
    int m_groupCount;

    std::mutex m_mutex;
    std::condition_variable m_roomFreed; // a group was handed back: threads may take one more
    std::condition_variable m_groupDone;
    int m_nextToTake = 0;
    int m_handed = 0;   // groups handed to the caller
    int m_released = 0; // of those, the ones whose rooms later groups may take
    bool m_stopping = false;

    std::vector<std::unique_ptr<Workspace>> m_workspaces; // one per thread
    std::vector<std::unique_ptr<Compressed>> m_rooms;     // group g goes to room g % size
    std::vector<std::jthread> m_threads;                  // last, so they go first
};

} // namespace terravik
