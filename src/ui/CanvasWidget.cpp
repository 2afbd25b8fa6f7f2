#include "ui/CanvasWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace terravik {

CanvasWidget::CanvasWidget(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), m_canvas(size, QImage::Format_RGB32), m_background(background) {
    m_canvas.fill(background);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::followLayoutSize() {
    m_followsLayout = true;
    m_pixels = m_canvas;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CanvasWidget::useDevicePixels(qreal scale) {
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    fitCanvas();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_followsLayout && fitCanvas())
        emit resized();
}

bool CanvasWidget::fitCanvas() {
    QSize wanted(int(std::ceil(width() * m_scale)), int(std::ceil(height() * m_scale)));
    if (wanted == m_canvas.size())
        return false;
    if (m_followsLayout)
        refitForRedrawing(wanted);
    else
        growKeepingPicture(wanted);
    return true;
}

void CanvasWidget::growKeepingPicture(QSize wanted) {
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(m_background);
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_canvas);
    painter.end();
    m_canvas = std::move(grown);
}

// A window's surface changes its size several times on its way to the screen and with every
// drag of the window's edge: each new picture over the pixels already held (the system hands
// out fresh memory a page fault at a time) and nothing copied, as all is drawn again.
void CanvasWidget::refitForRedrawing(QSize wanted) {
    const qsizetype bytesPerLine = qsizetype(wanted.width()) * 4;
    const qsizetype needed = bytesPerLine * wanted.height();
    m_canvas = QImage(); // the pixels' only holder then, so that writing them copies nothing
    // Kept while it is no more than twice what is needed, so a window made small gives back
    // what a maximised one took.
    if (needed > m_pixels.sizeInBytes() || 2 * needed < m_pixels.sizeInBytes())
        m_pixels = QImage(wanted, QImage::Format_RGB32);
    m_canvas = QImage(m_pixels.bits(), wanted.width(), wanted.height(), bytesPerLine,
                      QImage::Format_RGB32);
    m_canvas.fill(m_background);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect();
    if (m_scale == 1.0) {
        painter.drawImage(shown.topLeft(), m_canvas, shown);
    } else {
        // The picture as a picture of that ratio, over the same pixels (no copy): drawn at the
        // corner, clipped to what needs painting, its pixels land one to one on the screen's.
        QImage devicePixels(m_canvas.bits(), m_canvas.width(), m_canvas.height(),
                            m_canvas.bytesPerLine(), m_canvas.format());
        devicePixels.setDevicePixelRatio(m_scale);
        painter.drawImage(QPointF(0, 0), devicePixels);
    }
    if (m_overlay) {
        painter.setClipRect(shown);
        m_overlay(painter, shown);
    }
}

} // namespace terravik
