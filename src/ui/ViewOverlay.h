#pragma once

#include "core/actions/EditingTools.h"
#include "core/session/Session.h"
#include "render/BlockPreview.h"
#include "render/ImageLists.h"
#include "ui/CanvasWidget.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace terravik {

// What the tools draw over the view: the selection's outline (with its size while it is drawn
// or moved), the brush's footprint under the pointer, the cells a shape being drawn would
// paint and a block following the pointer, seen through. It is painted over the surface's
// picture, never into it, so that the picture stays the view as drawxy drew it.
class ViewOverlay {
public:
    ViewOverlay(CanvasWidget& surface, const Session& session, const ImageLists& lists);

    // The tools' overlay as it is now, the shapes in `shapeColour`; the surface repaints what
    // changed. `viewRedrawn` when the picture under a floating block is new.
    void show(const ToolOverlay& overlay, QColor shapeColour, bool viewRedrawn);
    void paint(QPainter& painter) const;

    // The size shown beside the selection while it is dragged: "12 × 7".
    static QString sizeText(const CellRect& area);

private:
    // The pixels of a box of cells on the surface, cut to the view; empty out of view.
    QRect pixelsOf(const CellRect& cells) const;
    QRect sizeLabelAt(const QRect& selection, const QString& text) const;
    // Everything the overlay draws, to be repainted when it changes.
    QRect bounds() const;

    CanvasWidget& m_surface;
    const Session& m_session;
    const ImageLists& m_lists;
    ToolOverlay m_overlay;
    QColor m_shapeColour;
    BlockPreview m_preview;
    bool m_previewShown = false;
    MapCell m_previewCorner;
    QRect m_drawn;
};

} // namespace terravik
