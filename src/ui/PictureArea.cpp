#include "ui/PictureArea.h"

#include "core/view/ViewZoom.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace terravik {

namespace {

constexpr int ScrollStep = 16;

} // namespace

PictureArea::PictureArea(QSize size, QWidget* parent)
    : QAbstractScrollArea(parent), m_picture(size, QImage::Format_RGB32), m_zoom(NativeZoom) {
    m_picture.fill(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setFixedSize(size);
    viewport()->setBackgroundRole(QPalette::Window);
    updateScrollRanges();
}

void PictureArea::setPicture(const QImage& picture) {
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    updateScrollRanges();
    viewport()->update();
}

QSize PictureArea::shownSize() const {
    // A pixel is a cell one pixel wide: the view's edges, so the 50 % step drops every other
    // column and row exactly as the picking below counts them.
    return {cellEdgePx(m_picture.width(), 1, m_zoom), cellEdgePx(m_picture.height(), 1, m_zoom)};
}

int PictureArea::pictureIndexAt(int shown) const {
    return cellAtPx(shown, 1, m_zoom);
}

QPoint PictureArea::scrolled() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

std::optional<QPoint> PictureArea::pixelAt(QPoint onViewport) const {
    QPoint shown = onViewport + scrolled();
    if (!QRect(QPoint(0, 0), shownSize()).contains(shown))
        return std::nullopt;
    return QPoint(pictureIndexAt(shown.x()), pictureIndexAt(shown.y()));
}

void PictureArea::setZoom(int percent, QPoint anchor) {
    if (!isZoomStep(percent) || percent == m_zoom)
        return;
    QPoint shown = anchor + scrolled();
    QPoint pixel(pictureIndexAt(shown.x()), pictureIndexAt(shown.y()));
    m_zoom = percent;
    updateScrollRanges();
    horizontalScrollBar()->setValue(cellEdgePx(pixel.x(), 1, percent) - anchor.x());
    verticalScrollBar()->setValue(cellEdgePx(pixel.y(), 1, percent) - anchor.y());
    viewport()->update();
    emit zoomChanged(percent);
}

void PictureArea::zoomIn() {
    setZoom(zoomedIn(m_zoom), viewport()->rect().center());
}

void PictureArea::zoomOut() {
    setZoom(zoomedOut(m_zoom), viewport()->rect().center());
}

void PictureArea::zoomReset() {
    setZoom(NativeZoom, viewport()->rect().center());
}

void PictureArea::updateScrollRanges() {
    QSize shown = shownSize();
    // A picture that fits the area without scroll bars needs none; otherwise the bars follow
    // the viewport left beside them, and this runs again as they come or go.
    QSize whole = maximumViewportSize();
    QSize area = whole.expandedTo(shown) == whole ? whole : viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(ScrollStep);
}

void PictureArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().window());
    QPoint offset = scrolled();
    QRect shown = event->rect().translated(offset) & QRect(QPoint(0, 0), shownSize());
    if (shown.isEmpty())
        return;
    // Each screen pixel takes the colour of the picture pixel a press there would pick.
    QImage part(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto* source =
            reinterpret_cast<const QRgb*>(m_picture.constScanLine(pictureIndexAt(shown.top() + y)));
        auto* target = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            target[x] = source[pictureIndexAt(shown.left() + x)];
    }
    painter.drawImage(shown.topLeft() - offset, part);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    // A press on the background around a small picture has no colour to take.
    if (auto pixel = pixelAt(event->position().toPoint()))
        emit pressed(*pixel, event->modifiers());
}

void PictureArea::wheelEvent(QWheelEvent* event) {
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Sideways, as a mouse without a second wheel has no other way to go.
        QWheelEvent sideways(event->position(), event->globalPosition(),
                             event->pixelDelta().transposed(), event->angleDelta().transposed(),
                             event->buttons(), event->modifiers() & ~Qt::ShiftModifier,
                             event->phase(), event->inverted());
        QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
        event->accept();
        return;
    }
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    setZoom(zoomAfterWheel(m_zoom, event->angleDelta().y(), m_wheelAngle),
            event->position().toPoint());
}

void PictureArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
}

void PictureArea::scrollContentsBy(int, int) {
    viewport()->update();
}

} // namespace terravik
