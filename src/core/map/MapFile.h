#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/map/MapGrid.h"

#include <array>
#include <filesystem>
#include <vector>

namespace terravik {

// The .map file: width, height and width × height as 32-bit little-endian values, then the
// three layers column by column.
inline constexpr std::size_t MapHeaderSize = 12;
// The file of the largest grid; nothing past its three layers is ever read.
inline constexpr std::size_t MaxMapFileSize = MapHeaderSize + 3 * GridCells;

// A map file as read, before its layers reach a grid.
struct MapImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The file is exactly as long as its header says, nothing cut and nothing after.
    bool lengthAgrees = false;
    Bytes bytes; // the header and the layers
};

// Reads no more of the file than its header asks for; a size outside 1 × 1 .. 402 × 340 or a
// file shorter than its header says is refused, naming the file.
Result<MapImage> readMapImage(const std::filesystem::path& path);
// The same from bytes already in memory; `fileSize` is the whole file's length, which may go
// beyond the bytes given. `path` only names the file in errors.
Result<MapImage> parseMapImage(Bytes bytes, std::uint64_t fileSize,
                               const std::filesystem::path& path);
// The image's layers into the grid, which takes its size. Rivers and roads are cleared over
// the whole room; the ground outside the map's block keeps what it was. The previews are the
// caller's to rebuild, once the size they take is settled.
void storeMapImage(TMapGrid& grid, const MapImage& image);

// Reads a map file into the grid and rebuilds the previews. A refused file leaves the grid
// with the map it had.
Status ReadMap(TMapGrid& grid, const std::filesystem::path& path, PreviewSize previews);
Status decodeMap(TMapGrid& grid, const Bytes& bytes, const std::filesystem::path& path,
                 PreviewSize previews);

// The file of the grid's MapW × MapH block as the header and the layers' columns where they
// lie in the grid, so that a save writes the map without copying it first. The grid must
// outlive the pieces.
class MapFilePieces {
public:
    MapFilePieces(const TMapGrid& grid, PreviewSize mapSize);
    MapFilePieces(const MapFilePieces&) = delete;
    MapFilePieces& operator=(const MapFilePieces&) = delete;
    const std::vector<ByteSpan>& pieces() const { return m_pieces; }

private:
    std::array<std::uint8_t, MapHeaderSize> m_header{};
    std::vector<ByteSpan> m_pieces;
};

// The same file as one block of bytes.
Bytes encodeMap(const TMapGrid& grid, PreviewSize mapSize);

Status WriteMap(const TMapGrid& grid, const std::filesystem::path& path, PreviewSize mapSize);

} // namespace terravik
