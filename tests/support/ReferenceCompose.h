#pragma once

// The view composed literally, cell by cell, every army and city looked up by a scan of its
// table; the composer is held to it.

#include "core/app/Session.h"
#include "core/map/CellCodes.h"
#include "render/ImageLists.h"

#include <QImage>
#include <QPoint>

namespace terravik::reference {

inline void composeCell(const Session& session, const ImageLists& lists, int x, int y,
                        QImage& target, QPoint corner) {
    const TMapGrid& map = session.Map;
    int px = corner.x();
    int py = corner.y();
    std::uint8_t base = map.GetBase(x, y);
    if (lists.il1.has(base)) {
        lists.il1.draw(target, base, px, py);
    } else {
        for (int row = std::max(0, py); row < std::min(target.height(), py + session.View.CellPx);
             ++row)
            for (int column = std::max(0, px);
                 column < std::min(target.width(), px + session.View.CellPx); ++column)
                target.setPixel(column, row, qRgb(0, 0, 0));
    }
    std::uint8_t river = map.GetOverlay(x, y);
    if (river != 0 && base != codes::City)
        lists.il1.draw(target, river, px, py);
    std::uint8_t road = map.GetRoad(x, y);
    if (road != 0 && base != codes::City)
        lists.Rl.draw(target, road, px, py);
    if (std::int32_t army = session.Armies.ArmyAt(x, y); army != 0) {
        lists.UnitImage.draw(target, session.Armies.TypeOf(army), px, py);
        lists.fl.draw(target, session.Armies.OwnerOf(army), px, py);
    }
    if (base == codes::City) {
        if (std::int32_t city = session.Cities.CityAt(x, y); city != 0) {
            int position = session.Cities.IndexOfId(city);
            if (position != 0)
                lists.fl.draw(target, session.Cities.at(position).Owner - 1, px, py);
        }
    }
}

inline void composeView(const Session& session, const ImageLists& lists, int x0, int y0,
                        QImage& target, QPoint origin) {
    const ViewState& view = session.View;
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int j = 0; j <= view.ViewRows; ++j)
            reference::composeCell(session, lists, x0 + i, y0 + j, target,
                                   origin + QPoint(i * view.CellPx, j * view.CellPx));
    if (!view.GridOn)
        return;
    int width = view.CellPx * (view.ViewCols + 1);
    int height = view.CellPx * (view.ViewRows + 1);
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
            target.setPixel(x, y, qRgb(0, 0, 0));
    };
    for (int i = 0; i <= view.ViewCols; ++i)
        for (int y = 0; y < height; ++y)
            plot(origin.x() + i * view.CellPx, origin.y() + y);
    for (int j = 0; j <= view.ViewRows; ++j)
        for (int x = 0; x < width; ++x)
            plot(origin.x() + x, origin.y() + j * view.CellPx);
}

} // namespace terravik::reference
