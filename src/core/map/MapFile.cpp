/*
 * Turns the bytes of a map file into the grid's three layers and back. Reading goes through
 * parseMapImage, which checks the size and length before storeMapImage touches the grid, so a
 * refused file changes nothing; the previews are rebuilt last, from the new cells and size.
 * Writing goes through MapFilePieces, which lists stretches of the grid's own memory for WriteMap
 * to save or encodeMap to join.
 */
#include "core/map/MapFile.h"

#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"
#include "core/common/SafeFileSet.h"

#include <algorithm>
#include <string>

namespace terravik {

namespace {

Error badMap(const std::filesystem::path& path, const std::string& what) {
    return Error(describeFile(path) + INTERFACE_TEXT("core", " не является картой: ") + what);
}

int clampedSide(int side, int room) {
    return std::clamp(side, 0, room);
}

} // namespace

Result<MapImage> parseMapImage(Bytes bytes, std::uint64_t fileSize,
                               const std::filesystem::path& path) {
    if (bytes.size() < MapHeaderSize)
        return badMap(path, INTERFACE_TEXT("core", "файл короче заголовка (") +
                                std::to_string(bytes.size()) +
                                INTERFACE_TEXT("core", " байт из 12)"));
    std::int32_t width = loadI32(bytes.data());
    std::int32_t height = loadI32(bytes.data() + 4);
    // A map without columns or rows would be saved as nothing at all.
    if (width < 1 || height < 1 || width > GridColumns || height > GridRows)
        return badMap(path, INTERFACE_TEXT("core", "размер ") + std::to_string(width) + " × " +
                                std::to_string(height) +
                                INTERFACE_TEXT("core", " вне пределов 1 × 1 … 402 × 340"));
    // The bounds are checked first, so neither side is negative here and the sum stays small: 402
    // × 340 cells need 12 + 3 × 136680 = 410052 bytes.
    std::size_t needed = MapHeaderSize + 3 * std::size_t(width) * std::size_t(height);
    if (bytes.size() < needed)
        return badMap(path, INTERFACE_TEXT("core", "файл обрезан: ") + std::to_string(fileSize) +
                                INTERFACE_TEXT("core", " байт вместо ") + std::to_string(needed));
    // Bytes after the third layer are dropped; only lengthAgrees, taken from fileSize, still tells
    // that the file had more.
    bytes.resize(needed);
    return MapImage{width, height, fileSize == needed, std::move(bytes)};
}

Result<MapImage> readMapImage(const std::filesystem::path& path) {
    auto head = readFileHead(path, MaxMapFileSize);
    if (!head)
        return head.error();
    return parseMapImage(std::move(head->bytes), head->size, path);
}

// Relies on the limits parseMapImage enforces: the copies below check neither the image's size nor
// its byte count.
void storeMapImage(TMapGrid& grid, const MapImage& image) {
    grid.Overlay.fill(0);
    grid.Road.fill(0);
    grid.X = image.width;
    grid.Y = image.height;
    auto height = std::size_t(image.height);
    auto layerSize = std::size_t(image.width) * height;
    const std::uint8_t* source = image.bytes.data() + MapHeaderSize;
    for (TMapGrid::Layer* layer : {&grid.Base, &grid.Overlay, &grid.Road}) {
        // A map as high as the room lies in the layer exactly as in the file.
        if (image.height == GridRows) {
            std::copy(source, source + layerSize, layer->begin());
        } else {
            // The file packs columns `height` bytes apart, the layer 340 apart. With a height of
            // 100, column 2 is read from source + 100 and lands at index 340.
            for (int x = 1; x <= image.width; ++x)
                std::copy(source + std::size_t(x - 1) * height, source + std::size_t(x) * height,
                          layer->begin() + std::ptrdiff_t(TMapGrid::cellIndex(x, 1)));
        }
        source += layerSize;
    }
}

Status ReadMap(TMapGrid& grid, const std::filesystem::path& path, PreviewSize previews) {
    auto image = readMapImage(path);
    if (!image)
        return image.error();
    storeMapImage(grid, *image);
    grid.RebuildPreviews(previews);
    return {};
}

Status decodeMap(TMapGrid& grid, const Bytes& bytes, const std::filesystem::path& path,
                 PreviewSize previews) {
    // parseMapImage takes its bytes by value and may shorten them, so it works on a copy and the
    // caller's block stays whole.
    auto image = parseMapImage(bytes, bytes.size(), path);
    if (!image)
        return image.error();
    storeMapImage(grid, *image);
    grid.RebuildPreviews(previews);
    return {};
}

MapFilePieces::MapFilePieces(const TMapGrid& grid, PreviewSize mapSize) {
    storeI32(m_header.data(), mapSize.width);
    storeI32(m_header.data() + 4, mapSize.height);
    storeI32(m_header.data() + 8, mapSize.width * mapSize.height);
    m_pieces.push_back(m_header);
    int width = clampedSide(mapSize.width, GridColumns);
    auto height = std::size_t(clampedSide(mapSize.height, GridRows));
    // Without a column or a row the file is the 12-byte header alone.
    if (width == 0 || height == 0)
        return;
    for (const TMapGrid::Layer* layer : {&grid.Base, &grid.Overlay, &grid.Road}) {
        // Columns of full height touch in memory, so one piece covers a whole layer. Otherwise
        // each column is its own piece: a 100 × 50 map gives the header and 300 pieces of 50
        // bytes.
        if (height == std::size_t(GridRows)) {
            m_pieces.emplace_back(layer->data(), std::size_t(width) * height);
            continue;
        }
        for (int x = 1; x <= width; ++x)
            m_pieces.emplace_back(layer->data() + TMapGrid::cellIndex(x, 1), height);
    }
}

Bytes encodeMap(const TMapGrid& grid, PreviewSize mapSize) {
    MapFilePieces file(grid, mapSize);
    Bytes bytes;
    for (ByteSpan piece : file.pieces())
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

Status WriteMap(const TMapGrid& grid, const std::filesystem::path& path, PreviewSize mapSize) {
    // The pieces point into this object and the grid; declared before the save, it is destroyed
    // after it.
    MapFilePieces file(grid, mapSize);
    SafeFileSet save;
    if (Status added = save.add(path, file.pieces()); !added)
        return added;
    return save.commit();
}

} // namespace terravik
