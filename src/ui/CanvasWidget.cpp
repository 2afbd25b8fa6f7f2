#include "ui/CanvasWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace terravik {

CanvasWidget::CanvasWidget(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), m_canvas(size, QImage::Format_RGB32), m_background(background) {
    m_canvas.fill(background);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::followLayoutSize() {
    m_followsLayout = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_followsLayout || size() == m_canvas.size())
        return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(m_background);
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_canvas);
    painter.end();
    m_canvas = std::move(grown);
    emit resized();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), m_canvas, event->rect());
    if (m_overlay) {
        painter.setClipRect(event->rect());
        m_overlay(painter, event->rect());
    }
}

} // namespace terravik
