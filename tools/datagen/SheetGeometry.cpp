/*
 * Makes blank sheets and tiles, copies tiles into their slots and writes the finished picture to
 * disk. The column count given to placeTile must be the one the sheet was made with, since it
 * turns an index into a row and a column.
 */
#include "SheetGeometry.h"

#include <QPainter>

namespace terravik::datagen {

QImage blankSheet(int rows, int columns) {
    // The extra margin gives the last tile a 6-pixel gap too: 20 columns make 706 pixels.
    QImage sheet(SheetMargin + TilePitch * columns, SheetMargin + TilePitch * rows,
                 QImage::Format_RGB32);
    sheet.fill(SeparatorColour);
    return sheet;
}

QImage blankTile(QRgb fill) {
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(fill);
    return tile;
}

// With 20 columns, index 23 is row 1, column 3, at pixel (111, 41).
void placeTile(QImage& sheet, int columns, int index, const QImage& tile) {
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(tileOrigin(index / columns, index % columns), tile);
}

Status saveBitmap(const QImage& picture, const std::filesystem::path& path) {
    QImage flat = picture.convertToFormat(QImage::Format_RGB888);
    if (!flat.save(QString::fromStdString(path.string()), "BMP"))
        return Error("Файл \"" + path.string() + "\": не удалось записать рисунок");
    return {};
}

} // namespace terravik::datagen
