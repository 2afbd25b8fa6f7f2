#pragma once

#include "core/session/Session.h"
#include "render/ImageLists.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace terravik {

// The view as the screen shows it, in device pixels, at the view's zoom and the screen's scale.
// A cell is screenCell() device pixels. At the tiles' own size it is composeView itself. At a
// whole multiple of it the cells are composed at the tiles' size into a picture kept between
// redraws and every pixel becomes a square of 2 or 3; at any other size each cell is resampled
// by area (a pixel of the screen takes the tile pixels it covers in proportion), so that every
// cell comes out alike. The grid is drawn afterwards, one device pixel wide.
class ZoomedViewComposer {
public:
    // `origin` is the view's corner in the target's (device) pixels.
    void compose(const Session& session, const ImageLists& lists, int x0, int y0, QImage& target,
                 QPoint origin);
    // `columns` × `rows` cells drawn at the tiles' size in `native` (from its corner), drawn at
    // the view's zoom as compose() draws the view's cells, their corner at `origin`.
    void drawCells(const ViewState& view, const QImage& native, int columns, int rows,
                   QImage& target, QPoint origin);

private:
    QImage m_native;
    // For the resampling: the band's pixels as channels, and a row's sums before the columns.
    std::vector<std::uint16_t> m_lanes;
    std::vector<std::uint16_t> m_sums;
};

// One tile of a list drawn over view cell (column, row) at the view's zoom, as painting's
// feedback draws it: transparent pixels keep what the target shows there.
void drawZoomedTile(const ViewState& view, const ImageList& list, int image, int column, int row,
                    QImage& target, QPoint origin);

} // namespace terravik
