#include "core/map/MapFile.h"

#include "core/common/FileIo.h"
#include "core/common/LittleEndian.h"

#include <string>

namespace terravik {

namespace {

constexpr std::size_t HeaderSize = 12;

Error badMap(const std::filesystem::path& path, const std::string& what) {
    return Error(describeFile(path) + " не является картой: " + what);
}

} // namespace

Status ReadMap(TMapGrid& grid, const std::filesystem::path& path, PreviewSize previews) {
    auto read = readFileBytes(path);
    if (!read)
        return read.error();
    return decodeMap(grid, *read, path, previews);
}

Status decodeMap(TMapGrid& grid, const Bytes& bytes, const std::filesystem::path& path,
                 PreviewSize previews) {
    if (bytes.size() < HeaderSize)
        return badMap(path,
                      "файл короче заголовка (" + std::to_string(bytes.size()) + " байт из 12)");
    std::int32_t width = loadI32(bytes.data());
    std::int32_t height = loadI32(bytes.data() + 4);
    if (width < 0 || height < 0 || width > GridColumns || height > GridRows)
        return badMap(path, "размер " + std::to_string(width) + " × " + std::to_string(height) +
                                " вне пределов 402 × 340");
    std::size_t layerSize = std::size_t(width) * std::size_t(height);
    std::size_t needed = HeaderSize + 3 * layerSize;
    if (bytes.size() < needed)
        return badMap(path, "файл обрезан: " + std::to_string(bytes.size()) + " байт вместо " +
                                std::to_string(needed));

    grid.Overlay.fill(0);
    grid.Road.fill(0);
    grid.X = width;
    grid.Y = height;
    const std::uint8_t* source = bytes.data() + HeaderSize;
    for (TMapGrid::Layer* layer : {&grid.Base, &grid.Overlay, &grid.Road}) {
        for (int x = 1; x <= width; ++x) {
            std::copy(source, source + height, layer->begin() + TMapGrid::cellIndex(x, 1));
            source += height;
        }
    }
    grid.RebuildPreviews(previews);
    return {};
}

Bytes encodeMap(const TMapGrid& grid, PreviewSize mapSize) {
    int width = mapSize.width < 0 ? 0 : mapSize.width;
    int height = mapSize.height < 0 ? 0 : mapSize.height;
    Bytes bytes(HeaderSize);
    storeI32(bytes.data(), mapSize.width);
    storeI32(bytes.data() + 4, mapSize.height);
    storeI32(bytes.data() + 8, mapSize.width * mapSize.height);
    bytes.reserve(HeaderSize + 3 * std::size_t(width) * std::size_t(height));
    auto appendLayer = [&](std::uint8_t (TMapGrid::*get)(int, int) const) {
        for (int x = 1; x <= width; ++x)
            for (int y = 1; y <= height; ++y)
                bytes.push_back((grid.*get)(x, y));
    };
    appendLayer(&TMapGrid::GetBase);
    appendLayer(&TMapGrid::GetOverlay);
    appendLayer(&TMapGrid::GetRoad);
    return bytes;
}

Status WriteMap(const TMapGrid& grid, const std::filesystem::path& path, PreviewSize mapSize) {
    return writeFileBytes(path, encodeMap(grid, mapSize));
}

} // namespace terravik
