#pragma once

#include "core/common/Result.h"
#include "core/session/Session.h"
#include "render/ImageList.h"

#include <filesystem>

namespace terravik {

inline constexpr int TileSize = 29;
inline constexpr int LandBackgroundImage = 20;  // in UnitImage: a copy of terrain tile 1
inline constexpr int WaterBackgroundImage = 21; // in UnitImage: a copy of terrain tile 0

// The pictures the view is drawn with, cut from the sheets once at start.
struct ImageLists {
    ImageList il1{TileSize, TileSize};       // terrain tiles, by cell code
    ImageList UnitImage{TileSize, TileSize}; // unit pictures, then the two backgrounds
    ImageList fl{9, 7};                      // owner flags, by race index
    ImageList Rl{TileSize, TileSize};        // road tiles
};

// The square of sheet row r, column c: 29 × 29 at (6 + 35c, 6 + 35r).
QRect sheetTile(int row, int column);

// Cuts `rows` × `columns` tiles of a sheet into the list, masked with white where
// `isMasked(image number)` says so. A sheet too small for its tiles is refused.
Status LoadTileSheet(const std::filesystem::path& path, ImageList& list, int rows, int columns,
                     bool (*isMasked)(int));
Status LoadFlags(const std::filesystem::path& path, ImageList& list);

// Fills the four lists in their start-up order; the first file that fails stops it.
Result<ImageLists> loadImageLists(const Session& session);

} // namespace terravik
