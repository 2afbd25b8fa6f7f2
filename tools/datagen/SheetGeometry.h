#pragma once

#include "core/common/Result.h"

#include <QImage>
#include <QPoint>
#include <filesystem>

namespace terravik::datagen {

// The grid shared by the terrain, unit and road sheets: 29 × 29 tiles, 35 pixels apart,
// the first one 6 pixels in from the top-left corner.
inline constexpr int TileSize = 29;
inline constexpr int TilePitch = 35;
inline constexpr int SheetMargin = 6;

inline constexpr int TerrainSheetRows = 9;
inline constexpr int TerrainSheetColumns = 20;
inline constexpr int UnitSheetRows = 2;
inline constexpr int UnitSheetColumns = 10;
inline constexpr int RoadSheetRows = 8;
inline constexpr int RoadSheetColumns = 20;

inline constexpr int FlagWidth = 9;
inline constexpr int FlagHeight = 7;
inline constexpr int FlagCount = 11;

// The gaps between tiles: a colour no tile uses, so a misplaced cut shows at once.
inline constexpr QRgb SeparatorColour = 0xFF8C7A8C;

// The editor treats this colour as transparent in river, road and unit tiles.
inline constexpr QRgb TransparentWhite = 0xFFFFFFFF;

inline QPoint tileOrigin(int row, int column) {
    return {SheetMargin + TilePitch * column, SheetMargin + TilePitch * row};
}

// A sheet of rows × columns tile slots, the gaps filled with the separator colour.
QImage blankSheet(int rows, int columns);

// An empty tile, filled with `fill`.
QImage blankTile(QRgb fill);

// Copies `tile` into slot `index` (row by row) of a sheet `columns` slots wide.
void placeTile(QImage& sheet, int columns, int index, const QImage& tile);

// Saves a picture as a 24-bit bitmap; the error names the file.
Status saveBitmap(const QImage& picture, const std::filesystem::path& path);

} // namespace terravik::datagen
