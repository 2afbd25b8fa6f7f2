#pragma once

#include "core/session/Session.h"
#include "render/ImageLists.h"

#include <QImage>
#include <QPoint>

namespace terravik {

// The view as the screen shows it at the view's zoom. At 100 % it is composeView itself. At
// other steps the cells are composed at the tiles' own size into a picture kept between
// redraws, scaled by whole pixels (200 %, 300 %: each pixel becomes a square of 2 or 3) or
// averaged four pixels into one (50 %), and the grid is drawn afterwards at the zoomed
// size, one pixel wide at every step.
class ZoomedViewComposer {
public:
    void compose(const Session& session, const ImageLists& lists, int x0, int y0, QImage& target,
                 QPoint origin);

private:
    QImage m_native;
};

// One tile of a list drawn over view cell (column, row) at the view's zoom, as painting's
// feedback draws it: transparent pixels keep what the target shows there.
void drawZoomedTile(const ViewState& view, const ImageList& list, int image, int column, int row,
                    QImage& target, QPoint origin);

} // namespace terravik
