#pragma once

#include "core/tools/MapBlock.h"
#include "core/view/ViewState.h"
#include "render/ImageLists.h"
#include "render/ZoomedView.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace terravik {

// The block's cells from (firstColumn, firstRow) on, `columns` × `rows` of them, drawn at the
// tiles' own size as the view draws cells, the layers `layers` hides left out.
void composeBlockCells(const MapBlock& block, const ImageLists& lists, const ViewLayers& layers,
                       int firstColumn, int firstRow, int columns, int rows, QImage& target);

// A block seen through over the view, its cells on the view's cells at the view's zoom: what a
// paste or a move would put where the pointer is, with what is there now showing through.
class BlockPreview {
public:
    // The part of the block (its top-left cell on map cell `corner`) that lies in view, each
    // pixel halfway between the block's and the view's picture `under`, whose view has its
    // corner at `origin`. Both in the device pixels the view is drawn in; the picture's pixel
    // ratio is the screen's.
    void compose(const MapBlock& block, MapCell corner, const ViewState& view,
                 const ImageLists& lists, const QImage& under, QPoint origin);
    // Empty when none of the block is in view.
    const QImage& picture() const { return m_picture; }
    // Where the picture goes on `under`.
    QPoint topLeft() const { return m_topLeft; }

private:
    // The picture made for the part of the cells' squares on `under`, at the screen's pixel
    // ratio; that part, empty (and no picture) when none of them is there.
    QRect startPicture(const QRect& squares, const QImage& under, qreal ratio);
    // On a scaled screen: the cells drawn as the zoomed view draws them, then seen through.
    void composeScaled(int columns, int rows, const QRect& squares, const QRect& area,
                       const ViewState& view, const QImage& under);

    QImage m_native;
    ZoomedViewComposer m_zoom;
    QImage m_zoomed;             // the block's cells in view, at the screen's cell size
    std::vector<QRgb> m_widened; // a row of the block at the view's zoom
    QImage m_picture;
    QPoint m_topLeft;
};

// The block as a picture for other programs: its cells at the tiles' own size while the picture
// stays within 2048 pixels a side, a square of the preview's colour a cell beyond that.
QImage blockPicture(const MapBlock& block, const ImageLists& lists);

} // namespace terravik
