#include "render/ViewComposer.h"

#include "core/map/CellCodes.h"
#include "render/ViewOccupants.h"

namespace terravik {

namespace {

constexpr QRgb GridColour = qRgb(0, 0, 0);
// A ground code without a tile shows as a black square.
constexpr QRgb MissingTileColour = qRgb(0, 0, 0);

void fillSquare(QImage& target, int left, int top, int size, QRgb colour) {
    for (int y = std::max(0, top); y < std::min(target.height(), top + size); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = std::max(0, left); x < std::min(target.width(), left + size); ++x)
            line[x] = colour;
    }
}

void drawGrid(const ViewState& view, QImage& target, QPoint origin) {
    int width = view.CellPx * (view.ViewCols + 1);
    int height = view.CellPx * (view.ViewRows + 1);
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
            reinterpret_cast<QRgb*>(target.scanLine(y))[x] = GridColour;
    };
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int y = 0; y < height; ++y)
            plot(origin.x() + i * view.CellPx, origin.y() + y);
    for (int j = 0; j <= view.ViewRows; ++j)
        for (int x = 0; x < width; ++x)
            plot(origin.x() + x, origin.y() + j * view.CellPx);
}

void drawCell(const Session& session, const ImageLists& lists, int x, int y,
              const CellOccupants& occupants, QImage& target, QPoint corner) {
    const TMapGrid& map = session.Map;
    int px = corner.x();
    int py = corner.y();
    std::uint8_t base = map.GetBase(x, y);
    if (lists.il1.has(base))
        lists.il1.draw(target, base, px, py);
    else
        fillSquare(target, px, py, session.View.CellPx, MissingTileColour);
    std::uint8_t river = map.GetOverlay(x, y);
    if (river != 0 && base != codes::City)
        lists.il1.draw(target, river, px, py);
    std::uint8_t road = map.GetRoad(x, y);
    if (road != 0 && base != codes::City)
        lists.Rl.draw(target, road, px, py);
    if (occupants.hasArmy) {
        lists.UnitImage.draw(target, occupants.armyType, px, py);
        lists.fl.draw(target, occupants.armyOwner, px, py);
    }
    if (base == codes::City && occupants.hasCityFlag)
        lists.fl.draw(target, occupants.cityOwner - 1, px, py);
}

} // namespace

void composeCell(const Session& session, const ImageLists& lists, int x, int y, QImage& target,
                 QPoint corner) {
    drawCell(session, lists, x, y, occupantsOf(session, x, y), target, corner);
}

void composeView(const Session& session, const ImageLists& lists, int x0, int y0, QImage& target,
                 QPoint origin) {
    const ViewState& view = session.View;
    const BlockOccupants occupants(session, x0, y0, view.ViewCols + 1, view.ViewRows + 1);
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int j = 0; j <= view.ViewRows; ++j)
            drawCell(session, lists, x0 + i, y0 + j, occupants.at(x0 + i, y0 + j), target,
                     origin + QPoint(i * view.CellPx, j * view.CellPx));
    if (view.GridOn)
        drawGrid(view, target, origin);
}

} // namespace terravik
