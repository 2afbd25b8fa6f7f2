#include "DataWriters.h"
#include "SheetGeometry.h"

#include <QPainter>

namespace terravik::datagen {

namespace {

// Eleven flags, one per race, told apart by colour and by pattern so that even two races
// in similar colours differ at 9 × 7 pixels.
void drawFlag(QPainter& p, int race) {
    const QColor white(250, 250, 250), black(20, 20, 20), red(200, 24, 24), blue(30, 60, 200),
        green(20, 140, 40), yellow(240, 210, 20), orange(240, 130, 20), purple(130, 40, 160),
        cyan(40, 190, 220), grey(150, 150, 150), brown(120, 70, 30);
    const int w = FlagWidth, h = FlagHeight;
    switch (race) {
    case 0: // the neutral grey with a dark border
        p.fillRect(0, 0, w, h, grey);
        p.setPen(QColor(80, 80, 80));
        p.drawRect(0, 0, w - 1, h - 1);
        break;
    case 1: // red
        p.fillRect(0, 0, w, h, red);
        break;
    case 2: // blue with a white cross
        p.fillRect(0, 0, w, h, blue);
        p.fillRect(3, 0, 2, h, white);
        p.fillRect(0, 3, w, 1, white);
        break;
    case 3: // green over yellow
        p.fillRect(0, 0, w, h, yellow);
        p.fillRect(0, 0, w, 3, green);
        break;
    case 4: // black, yellow, red stripes
        p.fillRect(0, 0, w, 2, black);
        p.fillRect(0, 2, w, 3, yellow);
        p.fillRect(0, 5, w, 2, red);
        break;
    case 5: // purple with a white diagonal
        p.fillRect(0, 0, w, h, purple);
        p.setPen(white);
        p.drawLine(0, 0, w - 1, h - 1);
        break;
    case 6: // orange, white, green columns
        p.fillRect(0, 0, 3, h, orange);
        p.fillRect(3, 0, 3, h, white);
        p.fillRect(6, 0, 3, h, green);
        break;
    case 7: // cyan with a red disc
        p.fillRect(0, 0, w, h, cyan);
        p.fillRect(3, 2, 3, 3, red);
        p.fillRect(4, 1, 1, 5, red);
        p.fillRect(2, 3, 5, 1, red);
        break;
    case 8: // black and white checks
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.fillRect(x, y, 1, 1, ((x / 3 + y / 3) % 2) ? white : black);
        break;
    case 9: // brown with a yellow hoist
        p.fillRect(0, 0, w, h, brown);
        p.fillRect(0, 0, 3, h, yellow);
        break;
    default: // white with a blue border
        p.fillRect(0, 0, w, h, white);
        p.setPen(blue);
        p.drawRect(0, 0, w - 1, h - 1);
        p.drawRect(1, 1, w - 3, h - 3);
        break;
    }
}

} // namespace

Status writeFlagSheet(const std::filesystem::path& folder) {
    QImage sheet(FlagWidth * FlagCount, FlagHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int race = 0; race < FlagCount; ++race) {
        painter.save();
        painter.translate(FlagWidth * race, 0);
        painter.setClipRect(0, 0, FlagWidth, FlagHeight);
        drawFlag(painter, race);
        painter.restore();
    }
    painter.end();
    return saveBitmap(sheet, folder / "flags.bmp");
}

} // namespace terravik::datagen
