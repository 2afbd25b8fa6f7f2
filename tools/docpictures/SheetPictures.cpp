/*
 * Loads each listed sheet from the session's data files, enlarges it by a whole factor and saves
 * it as PNG, logging written paths to stdout and failures to stderr.
 */
#include "SheetPictures.h"

#include "core/app/Session.h"

#include <QDir>
#include <QImage>
#include <array>
#include <iostream>

namespace terravik {

namespace {

struct SheetPicture {
    const char* sheet;
    const char* picture;
    int scale;
};

// The flags are a strip a few pixels high: they get a larger scale than the tile sheets.
constexpr std::array<SheetPicture, 4> SheetPictureList = {{
    {"terrain.bmp", "sheet-terrain.png", 2},
    {"Roads.bmp", "sheet-roads.png", 2},
    {"units.bmp", "sheet-units.png", 2},
    {"flags.bmp", "sheet-flags.png", 6},
}};

} // namespace

int writeSheetPictures(const Session& session, const QString& folder) {
    int failures = 0;
    for (const SheetPicture& entry : SheetPictureList) {
        QImage sheet(QString::fromStdString(session.dataFile(entry.sheet).string()));
        QString file = QDir(folder).filePath(entry.picture);
        // An unreadable sheet gives a null image and is caught before scaling. Fast transformation
        // repeats pixels instead of blending them, so at scale 2 each source pixel becomes a 2 by
        // 2 block.
        if (sheet.isNull() ||
            !sheet.scaled(sheet.size() * entry.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << " from " << entry.sheet << '\n';
            ++failures;
            // One bad sheet does not stop the others.
            continue;
        }
        std::cout << file.toStdString() << '\n';
    }
    return failures;
}

} // namespace terravik
