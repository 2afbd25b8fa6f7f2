/*
 * Draws the twenty unit icons in code and saves them as one bitmap, units.bmp. writeUnitSheet
 * walks the Icons table, gives each painter function a blank tile of its own and copies the
 * finished tile into the next slot of the sheet. The painters build a picture from a few outlined
 * primitives, laid back to front: later parts hide the ends and joints of earlier ones, so the
 * order of calls inside a painter is part of the picture. Coordinates are pixels of the tile, y
 * growing downwards.
 */
#include "DataWriters.h"
#include "SheetGeometry.h"

#include <QPainter>
#include <QPolygon>

namespace terravik::datagen {

namespace {

// Icons are silhouettes with a dark outline, drawn without smoothing: every pixel is either
// the picture or the transparent white, so no pale fringe shows over the terrain.
const QColor Olive(98, 116, 58), OliveDark(60, 72, 34), Outline(24, 28, 20);
const QColor Steel(124, 130, 142), SteelLight(168, 174, 184), SteelDark(70, 74, 86);
const QColor Hull(92, 98, 112), Skin(214, 170, 128), Wood(134, 92, 52);
const QColor AircraftBody(112, 126, 150), AircraftDark(64, 74, 96), Glass(70, 150, 210);

// The helpers leave their pen and brush set on the painter, so code that draws an outlined figure
// through QPainter directly has to set both first.
void shape(QPainter& p, const QPolygon& polygon, const QColor& fill) {
    p.setPen(Outline);
    p.setBrush(fill);
    p.drawPolygon(polygon);
}

// Covers exactly w by h pixels: with a one-pixel pen drawRect comes out one pixel larger each way
// than its arguments, hence the - 1. The outline is counted in, so a box of 3 by 4 shows only 1 by
// 2 pixels of fill, and a side of two or less leaves no fill at all.
void box(QPainter& p, int x, int y, int w, int h, const QColor& fill) {
    p.setPen(Outline);
    p.setBrush(fill);
    p.drawRect(x, y, w - 1, h - 1);
}

void disc(QPainter& p, int x, int y, int d, const QColor& fill) {
    p.setPen(Outline);
    p.setBrush(fill);
    p.drawEllipse(x, y, d - 1, d - 1);
}

void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour, int width = 1) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x1, y1, x2, y2);
}

// Fills columns x - 1 to x + 7 and rows 2 to 25; for x = 9 that is columns 8 to 16. Only the arm
// on the left of the picture is drawn here, so the caller adds the other one, reaching from the
// body to what the figure holds.
void soldier(QPainter& p, int x) {
    disc(p, x + 2, 3, 5, Skin);
    box(p, x + 1, 2, 7, 2, OliveDark); // helmet
    box(p, x + 1, 8, 7, 10, Olive);
    box(p, x + 1, 17, 3, 9, OliveDark);
    box(p, x + 5, 17, 3, 9, OliveDark);
    box(p, x - 1, 9, 3, 7, Olive);
}

// A ship's hull seen from the side, bow to the right, deck at y = deck.
void hull(QPainter& p, int left, int right, int deck, int keel) {
    // Fittings that stand on the deck are placed so that y + height equals deck, which puts their
    // bottom row just above it: on the cruiser's deck of 17 the bridge is 10 + 7, a funnel 11 + 6
    // and a turret 14 + 3. Moving a deck means moving all of them.
    shape(p,
          QPolygon({QPoint(left, deck), QPoint(right, deck - 1), QPoint(right - 4, keel),
                    QPoint(left + 2, keel)}),
          Hull);
    line(p, left + 2, keel - 1, right - 5, keel - 1, SteelDark);
}

void turret(QPainter& p, int x, int y, bool facingBow) {
    box(p, x, y, 4, 3, Steel);
    if (facingBow)
        line(p, x + 4, y + 1, x + 7, y + 1, Outline);
    else
        line(p, x - 3, y + 1, x, y + 1, Outline);
}

void funnel(QPainter& p, int x, int y, int h) {
    box(p, x, y, 3, h, SteelDark);
}

void infantry(QPainter& p) {
    soldier(p, 9);
    line(p, 20, 4, 20, 22, Wood, 2); // rifle
    line(p, 20, 1, 20, 4, SteelDark);
    line(p, 17, 12, 20, 12, Skin);
}

void artillery(QPainter& p) {
    line(p, 12, 19, 2, 25, Wood, 2);      // trail
    line(p, 11, 16, 27, 9, SteelDark, 3); // barrel
    box(p, 8, 14, 6, 5, OliveDark);       // breech
    disc(p, 9, 14, 11, Olive);            // wheel
    disc(p, 12, 17, 5, OliveDark);
}

void airDefence(QPainter& p) {
    line(p, 12, 14, 20, 2, SteelDark, 2);
    line(p, 15, 15, 23, 3, SteelDark, 2);
    box(p, 9, 12, 9, 6, Olive);
    box(p, 3, 17, 23, 5, OliveDark);
    for (int x : {4, 11, 18})
        disc(p, x, 20, 6, Outline);
}

void tanks(QPainter& p) {
    line(p, 17, 11, 28, 11, Outline, 2);
    box(p, 9, 8, 10, 6, Olive);
    shape(p, QPolygon({QPoint(4, 13), QPoint(25, 13), QPoint(27, 17), QPoint(2, 17)}), Olive);
    p.setPen(Outline);
    p.setBrush(OliveDark);
    p.drawRoundedRect(2, 17, 25, 7, 3, 3);
    for (int x : {5, 10, 15, 20})
        disc(p, x, 19, 4, Steel);
}

void fighter(QPainter& p) {
    // Seen from above, nose up. Wings and tail go first so that the fuselage covers their roots;
    // all parts mirror about x = 14, and the canopy at columns 13 to 15 keeps to that.
    shape(p,
          QPolygon({QPoint(14, 9), QPoint(26, 19), QPoint(26, 21), QPoint(14, 17), QPoint(2, 21),
                    QPoint(2, 19)}),
          AircraftBody);
    shape(p, QPolygon({QPoint(14, 20), QPoint(19, 26), QPoint(9, 26)}), AircraftDark);
    shape(p,
          QPolygon({QPoint(14, 1), QPoint(16, 6), QPoint(16, 25), QPoint(12, 25), QPoint(12, 6)}),
          AircraftBody);
    box(p, 13, 6, 3, 4, Glass);
}

void bomber(QPainter& p) {
    shape(p, QPolygon({QPoint(1, 11), QPoint(27, 11), QPoint(27, 15), QPoint(1, 15)}),
          AircraftBody);
    shape(p, QPolygon({QPoint(8, 23), QPoint(20, 23), QPoint(20, 26), QPoint(8, 26)}),
          AircraftDark);
    shape(p,
          QPolygon({QPoint(13, 1), QPoint(16, 1), QPoint(17, 5), QPoint(17, 27), QPoint(12, 27),
                    QPoint(12, 5)}),
          AircraftBody);
    for (int x : {3, 7, 20, 24})
        box(p, x, 9, 3, 4, AircraftDark);
    box(p, 13, 3, 3, 3, Glass);
}

void submarine(QPainter& p) {
    line(p, 14, 5, 14, 10, Outline);
    line(p, 14, 5, 16, 5, Outline);
    box(p, 11, 9, 7, 6, SteelDark);
    p.setPen(Outline);
    p.setBrush(QColor(62, 68, 82));
    p.drawEllipse(1, 14, 27, 8);
    line(p, 2, 21, 1, 24, Outline);
}

void transport(QPainter& p) {
    hull(p, 1, 28, 17, 23);
    box(p, 4, 9, 5, 8, SteelLight); // bridge aft
    funnel(p, 5, 5, 4);
    // Two layers of cargo: the lower boxes stand on the deck (12 + 5 = 17), the upper one on their
    // tops (8 + 4 = 12), across the joint at x = 16.
    box(p, 10, 12, 6, 5, QColor(176, 80, 48));
    box(p, 16, 12, 6, 5, QColor(60, 112, 164));
    box(p, 13, 8, 6, 4, QColor(196, 150, 60));
}

void depotShip(QPainter& p) {
    hull(p, 1, 28, 17, 23);
    box(p, 3, 8, 11, 9, SteelLight);
    // Filled without an outline, since a box this small would be nothing but outline.
    for (int x : {5, 8, 11})
        p.fillRect(x, 11, 1, 2, SteelDark);
    funnel(p, 7, 4, 4);
    line(p, 19, 17, 19, 3, SteelDark, 2); // crane
    line(p, 19, 4, 27, 9, SteelDark);
    line(p, 26, 9, 26, 13, Outline);
    box(p, 24, 13, 4, 3, QColor(196, 150, 60));
}

void minesweeper(QPainter& p) {
    hull(p, 4, 26, 18, 23);
    box(p, 12, 12, 6, 6, SteelLight);
    line(p, 15, 6, 15, 12, Outline);
    line(p, 5, 18, 2, 12, Outline);       // sweep cable
    disc(p, 0, 6, 6, QColor(40, 40, 40)); // the mine
    for (QPoint spike : {QPoint(3, 4), QPoint(3, 12), QPoint(6, 8)})
        p.fillRect(spike.x(), spike.y(), 1, 1, Outline);
}

void destroyer(QPainter& p) {
    hull(p, 1, 28, 18, 22);
    box(p, 10, 13, 6, 5, SteelLight);
    line(p, 13, 7, 13, 13, Outline);
    funnel(p, 17, 13, 5);
    turret(p, 21, 15, true);
    turret(p, 4, 15, false);
}

void cruiser(QPainter& p) {
    hull(p, 1, 28, 17, 23);
    box(p, 10, 10, 7, 7, SteelLight);
    line(p, 13, 4, 13, 10, Outline);
    funnel(p, 17, 11, 6);
    funnel(p, 7, 12, 5);
    turret(p, 20, 14, true);
    turret(p, 3, 14, false);
}

void battleship(QPainter& p) {
    hull(p, 0, 29, 16, 24);
    shape(p,
          QPolygon({QPoint(10, 16), QPoint(11, 9), QPoint(13, 4), QPoint(15, 4), QPoint(17, 9),
                    QPoint(18, 16)}),
          SteelLight);
    funnel(p, 18, 10, 6);
    for (int x : {19, 23})
        turret(p, x, 13, true);
    turret(p, 3, 13, false);
    line(p, 14, 1, 14, 4, Outline);
}

void engineers(QPainter& p) {
    soldier(p, 5);
    line(p, 15, 4, 24, 22, Wood, 2); // spade
    shape(p, QPolygon({QPoint(22, 20), QPoint(27, 21), QPoint(27, 26), QPoint(23, 25)}), Steel);
    line(p, 12, 12, 18, 13, Skin);
    box(p, 1, 25, 27, 3, Wood); // a plank bridge underfoot
}

void paratroopers(QPainter& p) {
    p.setPen(Outline);
    p.setBrush(QColor(222, 222, 206));
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. Its flat
    // side lies at y = 1 + 20 / 2 = 11, where the three lines below start. Both chords share that
    // side, so a new height means moving the lines too.
    p.drawChord(2, 1, 25, 20, 0, 180 * 16);
    p.setBrush(Olive);
    p.drawChord(8, 1, 13, 20, 0, 180 * 16);
    line(p, 3, 11, 12, 20, Outline);
    line(p, 26, 11, 16, 20, Outline);
    line(p, 14, 11, 14, 20, Outline);
    disc(p, 12, 18, 5, Skin);
    box(p, 12, 22, 5, 6, Olive);
}

void helicopter(QPainter& p) {
    line(p, 2, 5, 26, 5, Outline, 2);
    line(p, 14, 5, 14, 9, Outline);
    // The tail boom runs on to x = 14, under the body that starts at 11, so no gap shows at the
    // joint.
    line(p, 3, 14, 14, 14, AircraftDark, 2);
    line(p, 2, 10, 2, 17, Outline);
    p.setPen(Outline);
    p.setBrush(AircraftBody);
    p.drawEllipse(11, 9, 15, 10);
    box(p, 19, 11, 5, 4, Glass);
    line(p, 13, 22, 25, 22, Outline);
    line(p, 15, 19, 15, 22, Outline);
    line(p, 22, 19, 22, 22, Outline);
}

void supplyTruck(QPainter& p) {
    box(p, 2, 8, 16, 12, QColor(150, 124, 70)); // canvas cover
    box(p, 18, 11, 8, 9, Olive);
    box(p, 21, 12, 4, 3, Glass);
    box(p, 2, 19, 25, 3, OliveDark);
    for (int x : {4, 12, 20})
        disc(p, x, 20, 6, Outline);
}

void fortress(QPainter& p) {
    shape(p, QPolygon({QPoint(2, 25), QPoint(5, 12), QPoint(23, 12), QPoint(26, 25)}), Steel);
    box(p, 8, 16, 13, 3, Outline); // firing slit
    box(p, 6, 7, 17, 5, SteelLight);
    for (int x : {6, 12, 18})
        box(p, x, 4, 4, 4, SteelLight);
}

void rocketLauncher(QPainter& p) {
    shape(p, QPolygon({QPoint(7, 16), QPoint(24, 4), QPoint(27, 7), QPoint(10, 18)}),
          QColor(176, 64, 48));
    box(p, 2, 15, 21, 6, Olive);
    box(p, 21, 13, 6, 8, OliveDark);
    for (int x : {3, 10, 18})
        disc(p, x, 19, 6, Outline);
}

void carrier(QPainter& p) {
    hull(p, 1, 28, 18, 24);
    box(p, 0, 14, 29, 4, SteelLight); // flight deck
    box(p, 18, 8, 5, 6, Steel);
    line(p, 20, 3, 20, 8, Outline);
    shape(p, QPolygon({QPoint(5, 12), QPoint(9, 12), QPoint(7, 10)}), AircraftDark);
}

using IconPainter = void (*)(QPainter&);
// The position here is the slot in the sheet, from 0 for infantry to 19 for carrier, so reordering
// moves the icons for whatever reads them by slot. The assertion below catches a wrong count, not
// a wrong order.
constexpr IconPainter Icons[] = {infantry,   artillery,   airDefence, tanks,          fighter,
                                 bomber,     submarine,   transport,  depotShip,      minesweeper,
                                 destroyer,  cruiser,     battleship, engineers,      paratroopers,
                                 helicopter, supplyTruck, fortress,   rocketLauncher, carrier};
static_assert(std::size(Icons) == UnitSheetRows * UnitSheetColumns);

} // namespace

Status writeUnitSheet(const std::filesystem::path& folder) {
    QImage sheet = blankSheet(UnitSheetRows, UnitSheetColumns);
    int slot = 0;
    for (IconPainter paint : Icons) {
        // A tile per icon clips strokes that pass its edge, which would otherwise run into the
        // neighbouring icon; a new painter also keeps pens and brushes from carrying over.
        QImage tile = blankTile(TransparentWhite);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, false);
        paint(painter);
        // Painting has to end before the image is read for the copy.
        painter.end();
        placeTile(sheet, UnitSheetColumns, slot++, tile);
    }
    return saveBitmap(sheet, folder / "units.bmp");
}

} // namespace terravik::datagen
