#pragma once

#include <QImage>
#include <QPainter>
#include <filesystem>

namespace terravik::test {

// A colour no two tiles share: tile n of a sheet gets (n, 100 + sheet, 50).
inline QRgb tileColour(int sheet, int number) {
    return qRgb(number, 100 + sheet, 50);
}

// Sheets whose every tile is a flat, numbered colour, so that a test can tell from one pixel
// which image was drawn where. Masked tiles are white with a 5 × 5 coloured square at (10, 10).
inline QImage numberedSheet(int sheet, int rows, int columns, bool (*masked)(int)) {
    QImage image(6 + 35 * columns, 6 + 35 * rows, QImage::Format_RGB32);
    image.fill(qRgb(90, 90, 90));
    QPainter painter(&image);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int number = r * columns + c;
            QRect square(6 + 35 * c, 6 + 35 * r, 29, 29);
            if (masked(number)) {
                painter.fillRect(square, Qt::white);
                painter.fillRect(square.x() + 10, square.y() + 10, 5, 5,
                                 QColor(tileColour(sheet, number)));
            } else {
                painter.fillRect(square, QColor(tileColour(sheet, number)));
            }
        }
    return image;
}

enum Sheet { TerrainSheet = 0, UnitSheet = 1, FlagSheet = 2, RoadSheet = 3 };

inline void writeTestSheets(const std::filesystem::path& folder) {
    auto rivers = [](int n) { return n >= 110 && n <= 158; };
    auto all = [](int) { return true; };
    numberedSheet(TerrainSheet, 9, 20, rivers)
        .save(QString::fromStdString((folder / "terrain.bmp").string()), "BMP");
    numberedSheet(UnitSheet, 2, 10, all)
        .save(QString::fromStdString((folder / "units.bmp").string()), "BMP");
    numberedSheet(RoadSheet, 8, 20, all)
        .save(QString::fromStdString((folder / "Roads.bmp").string()), "BMP");
    QImage flags(99, 7, QImage::Format_RGB32);
    for (int i = 0; i < 11; ++i)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                flags.setPixel(9 * i + x, y, tileColour(FlagSheet, i));
    flags.save(QString::fromStdString((folder / "flags.bmp").string()), "BMP");
}

} // namespace terravik::test
