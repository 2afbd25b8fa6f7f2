/*
 * Draws the current tool's marks over the map view: the floating piece, the shape's cells, the
 * selection with its size, and the footprint. show() stores the new state, recomposes the floating
 * preview when needed and asks the surface to repaint the area touched. paint() later draws from
 * that stored state. Both rely on the same conversion from cells to pixels, and bounds() must
 * cover whatever paint() draws, or traces would stay on the screen.
 */
#include "ui/ViewOverlay.h"

#include <QPainter>

namespace terravik {

namespace {

// A dashed outline two pixels wide, seen on every terrain and apart from the grid: white
// dashes over black, just inside the box.
void drawDashed(QPainter& painter, const QRect& box) {
    if (box.isEmpty())
        return;
    // A pen two pixels wide reaches one pixel to each side of its path, so the path is moved in by
    // one. For a box of pixels 0 to 9 it runs from 1 to 9 and the stroke ends at the box's edge.
    const QRectF inside = QRectF(box).adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(inside);
    QPen dashes(Qt::white, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths, so 3 means six pixels. The flat cap keeps the dashes from
    // growing into the gaps.
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawRect(inside);
}

// A solid white frame inside a black one.
void drawFramed(QPainter& painter, const QRect& box) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // -1. The white frame is one pixel further in on every side.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box.adjusted(1, 1, -2, -2));
}

constexpr int LabelPadding = 3;

} // namespace

ViewOverlay::ViewOverlay(CanvasWidget& surface, const Session& session, const ImageLists& lists)
    : m_surface(surface), m_session(session), m_lists(lists) {}

QString ViewOverlay::sizeText(const CellRect& area) {
    return QString("%1 × %2").arg(area.width()).arg(area.height());
}

// Clips the cells to the view and gives an empty rectangle when none is in it. The clip lets in
// one column and row beyond ViewCols and ViewRows. Both ends of a cell range are included: with
// ViewX at 10, columns 12 to 14 run from cellEdge(2) to cellEdge(5) - 1.
QRect ViewOverlay::pixelsOf(const CellRect& cells) const {
    const ViewState& view = m_session.View;
    const CellRect inView = cells.intersected(
        {view.ViewX, view.ViewY, view.ViewX + view.ViewCols, view.ViewY + view.ViewRows});
    if (inView.empty())
        return {};
    return QRect(QPoint(view.ViewLeft + view.cellEdge(inView.left - view.ViewX),
                        view.ViewTop + view.cellEdge(inView.top - view.ViewY)),
                 QPoint(view.ViewLeft + view.cellEdge(inView.right - view.ViewX + 1) - 1,
                        view.ViewTop + view.cellEdge(inView.bottom - view.ViewY + 1) - 1));
}

QRect ViewOverlay::sizeLabelAt(const QRect& selection, const QString& text) const {
    const QFontMetrics metrics(m_surface.font());
    QRect label(0, 0, metrics.horizontalAdvance(text) + 2 * LabelPadding,
                metrics.height() + 2 * LabelPadding);
    // Below the outline's bottom-right corner, kept inside the view.
    const ViewState& view = m_session.View;
    const QRect viewRect(view.ViewLeft, view.ViewTop, view.viewWidthPx(), view.viewHeightPx());
    label.moveTopRight(selection.bottomRight() + QPoint(0, 2));
    // With no room below, the label goes inside the selection, two pixels above its bottom edge.
    if (label.bottom() > viewRect.bottom())
        label.moveBottom(selection.bottom() - 2);
    // The label is aligned to the right, so one wider than a narrow selection at the left edge
    // would start outside the view.
    if (label.left() < viewRect.left())
        label.moveLeft(viewRect.left());
    return label;
}

// Uses the same conditions as paint(), so a mark added there needs its area added here. Marks
// outside the view give empty rectangles, which add nothing to the union.
QRect ViewOverlay::bounds() const {
    QRect all;
    if (m_overlay.selection) {
        QRect selection = pixelsOf(*m_overlay.selection);
        all |= selection;
        if (m_overlay.selectionDragged && !selection.isEmpty())
            all |= sizeLabelAt(selection, sizeText(*m_overlay.selection));
    }
    if (m_overlay.footprint)
        all |= pixelsOf(*m_overlay.footprint);
    for (const CellRect& stamp : m_overlay.shape)
        all |= pixelsOf(stamp);
    if (m_overlay.floating)
        all |= pixelsOf(m_overlay.floating->placedAt(m_overlay.floatingAt));
    return all;
}

void ViewOverlay::show(const ToolOverlay& overlay, QColor shapeColour, bool viewRedrawn) {
    m_overlay = overlay;
    m_shapeColour = shapeColour;
    // The preview is composed again only after a redraw of the view, a move to another cell, or
    // when none is ready. Dropping the flag here makes the next floating piece start with a fresh
    // one.
    if (!overlay.floating) {
        m_previewShown = false;
    } else if (viewRedrawn || !m_previewShown || !(m_previewCorner == overlay.floatingAt)) {
        const ViewState& view = m_session.View;
        m_preview.compose(*overlay.floating, overlay.floatingAt, view, m_lists, m_surface.canvas(),
                          QPoint(view.deviceLeft(), view.deviceTop()));
        m_previewShown = true;
        m_previewCorner = overlay.floatingAt;
    }
    const QRect drawn = bounds();
    // The area drawn last time is included so that old marks are wiped where the new ones no
    // longer lie.
    const QRect changed = drawn | m_drawn;
    m_drawn = drawn;
    if (!changed.isEmpty())
        m_surface.update(changed);
}

void ViewOverlay::paint(QPainter& painter) const {
    // In the surface's device pixels, which its picture ratio maps back to the widget's.
    if (m_overlay.floating && m_previewShown && !m_preview.picture().isNull())
        painter.drawImage(QPointF(m_preview.topLeft()) / m_preview.picture().devicePixelRatio(),
                          m_preview.picture());
    if (m_overlay.floating)
        drawDashed(painter, pixelsOf(m_overlay.floating->placedAt(m_overlay.floatingAt)));
    if (!m_overlay.shape.empty()) {
        QColor fill = m_shapeColour;
        // Partly transparent, so the terrain shows through the shape.
        fill.setAlpha(150);
        for (const CellRect& stamp : m_overlay.shape)
            painter.fillRect(pixelsOf(stamp), fill);
    }
    if (m_overlay.selection) {
        const QRect selection = pixelsOf(*m_overlay.selection);
        drawDashed(painter, selection);
        // The size is shown only while the selection is being dragged and some of it is in view.
        // The text gives the whole selection, including cells outside the view.
        if (m_overlay.selectionDragged && !selection.isEmpty()) {
            const QString text = sizeText(*m_overlay.selection);
            const QRect label = sizeLabelAt(selection, text);
            painter.fillRect(label, QColor(255, 255, 225));
            painter.setPen(Qt::black);
            painter.drawRect(label.adjusted(0, 0, -1, -1));
            painter.setFont(m_surface.font());
            painter.drawText(label, Qt::AlignCenter, text);
        }
    }
    // Last: where the next press paints shows over everything else.
    if (m_overlay.footprint)
        drawFramed(painter, pixelsOf(*m_overlay.footprint));
}

} // namespace terravik
