#pragma once

#include "core/common/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace terravik {

// The zlib level the export uses unless told otherwise: the map's tiles repeat so much that
// level 1 gives files close to the default level's in a fraction of the time.
inline constexpr int FastPngCompression = 1;

// Writes an 8-bit RGB PNG a row at a time. Rows are compressed as they come and the compressed
// bytes leave through `sink` in chunks of a few hundred kilobytes, so a picture of any height
// never needs to be held whole, neither its pixels nor its file. Rows are compressed in groups
// on several threads, each group an independent part of one zlib stream.
class PngWriter {
public:
    // Takes `size` bytes of the file; an error stops the writing and is handed back.
    using Sink = std::function<Status(const std::uint8_t* bytes, std::size_t size)>;

    // `level` is zlib's, 0 (stored) to 9 (smallest).
    PngWriter(int width, int height, int level, Sink sink);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The next row of `width` pixels as 0xAARRGGBB; alpha is not stored.
    Status addRow(const std::uint32_t* pixels);
    // Writes what is left once every row has been added.
    Status finish();

private:
    struct Group;
    Status flushFinished(bool waitForAll);
    Status send(const std::uint8_t* bytes, std::size_t size);
    Status sendChunk(const char type[4], const std::uint8_t* data, std::size_t size);
    Status sendData(const std::uint8_t* bytes, std::size_t size);

    int m_width;
    int m_height;
    int m_level;
    Sink m_sink;
    Status m_status; // the first failure, which every later call returns
    int m_rowsAdded = 0;
    std::vector<std::uint8_t> m_pending; // the next IDAT chunk's data
    std::uint32_t m_adler = 1;
    std::vector<std::unique_ptr<Group>> m_groups; // in the file's order, oldest first
};

} // namespace terravik
