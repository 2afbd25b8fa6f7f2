/*
 * Cuts the bitmap sheets into the numbered picture lists the view draws from. Three tile sheets
 * are decoded on threads of their own while the calling thread cuts the flags; each job writes its
 * own status and its own list, so they share nothing that needs a lock. Once all have ended, the
 * statuses are checked, and two terrain tiles are appended to the unit pictures. A picture's
 * number is its place in the order of adding, so that order must not change.
 */
#include "render/ImageLists.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/session/SharedDataFiles.h"
#include "render/PictureFile.h"
#include "render/WaitedThread.h"

namespace terravik {

namespace {

constexpr int FlagCount = 11;

// The terrain list is numbered by cell code, so an image number can be tested as a code here.
bool terrainImageMasked(int image) {
    return codes::isRiverCode(image);
}
bool alwaysMasked(int) {
    return true;
}

Error sheetTooSmall(const std::filesystem::path& path, const QImage& sheet, int needW, int needH) {
    return Error(describeFile(path) + INTERFACE_TEXT("core", ": рисунок ") +
                 std::to_string(sheet.width()) + " × " + std::to_string(sheet.height()) +
                 INTERFACE_TEXT("core", " меньше нужного ") + std::to_string(needW) + " × " +
                 std::to_string(needH));
}

} // namespace

QRect sheetTile(int row, int column) {
    return QRect(6 + 35 * column, 6 + 35 * row, TileSize, TileSize);
}

Status LoadTileSheet(const std::filesystem::path& path, ImageList& list, int rows, int columns,
                     bool (*isMasked)(int)) {
    auto sheet = readBitmapFile(path);
    if (!sheet)
        return sheet.error();
    // right() and bottom() are the last pixels inside the tile, hence the <= and the + 1. For 9 ×
    // 20 tiles the last one spans (671, 286) to (699, 314), so the sheet needs 700 × 315. copy()
    // would not fail beyond the edge but fill in blank pixels.
    QRect last = sheetTile(rows - 1, columns - 1);
    if (sheet->width() <= last.right() || sheet->height() <= last.bottom())
        return sheetTooSmall(path, *sheet, last.right() + 1, last.bottom() + 1);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            QImage tile = sheet->copy(sheetTile(row, column));
            // Before the add, count() is the number this tile will get: in a list that started
            // empty, with 20 columns, row 2, column 3 is image 43.
            if (isMasked(list.count()))
                list.addMasked(tile);
            else
                list.addOpaque(tile);
        }
    return {};
}

Status LoadFlags(const std::filesystem::path& path, ImageList& list) {
    auto picture = readBitmapFile(path);
    if (!picture)
        return picture.error();
    if (picture->width() < 9 * FlagCount || picture->height() < 7)
        return sheetTooSmall(path, *picture, 9 * FlagCount, 7);
    // The flags lie side by side without gaps: flag 10 starts at x = 90 and ends the 99 pixels
    // checked above.
    for (int flag = 0; flag < FlagCount; ++flag)
        list.addOpaque(picture->copy(9 * flag, 0, 9, 7));
    return {};
}

// The sheets are decoded at once, each on a thread of its own, as the editor waits for them
// before its first paint; the first file of the start-up order that fails is reported.
Result<ImageLists> loadImageLists(const Session& session) {
    ImageLists lists;
    // Declared outside the block, because the threads write to them until its end.
    Status terrain, units, flags, roads;
    {
        auto decode = [](Status& status, std::filesystem::path path, ImageList& list, int rows,
                         int columns, bool (*isMasked)(int)) {
            return WaitedThread([&status, path = std::move(path), &list, rows, columns, isMasked] {
                status = LoadTileSheet(path, list, rows, columns, isMasked);
            });
        };
        WaitedThread terrainThread = decode(terrain, session.dataFile(session.Config.TerrainFile),
                                            lists.il1, 9, 20, terrainImageMasked);
        WaitedThread unitsThread = decode(units, session.dataFile(session.Config.UnitsFile),
                                          lists.UnitImage, 2, 10, alwaysMasked);
        WaitedThread roadsThread =
            decode(roads, session.dataFile(RoadsFileName), lists.Rl, 8, 20, alwaysMasked);
        flags = LoadFlags(session.dataFile(FlagsFileName), lists.fl);
    } // the threads are waited for here
    const Status* sheets[] = {&terrain, &units, &flags, &roads};
    for (const Status* sheet : sheets)
        if (!*sheet)
            return sheet->error();
    // The unit sheet's 2 × 10 tiles took numbers 0 to 19, so these land on LandBackgroundImage
    // (20) and WaterBackgroundImage (21), in this order.
    lists.UnitImage.addOpaque(lists.il1.image(codes::Land));
    lists.UnitImage.addOpaque(lists.il1.image(codes::Water));
    return lists;
}

} // namespace terravik
