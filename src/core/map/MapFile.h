#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/map/MapGrid.h"

#include <filesystem>

namespace terravik {

// The .map file: width, height and width × height as 32-bit little-endian values, then the
// three layers column by column. A file that does not fit the grid or is shorter than its
// header says is refused and the grid keeps the map it had.
Status ReadMap(TMapGrid& grid, const std::filesystem::path& path, PreviewSize previews);
// The same from the file's bytes already in memory; `path` only names the file in errors.
Status decodeMap(TMapGrid& grid, const Bytes& bytes, const std::filesystem::path& path,
                 PreviewSize previews);

// Writes the MapW × MapH block of the grid.
Status WriteMap(const TMapGrid& grid, const std::filesystem::path& path, PreviewSize mapSize);

// The file image that WriteMap stores, for callers that save through their own route.
Bytes encodeMap(const TMapGrid& grid, PreviewSize mapSize);

} // namespace terravik
