#include "ui/CanvasWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace terravik {

CanvasWidget::CanvasWidget(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), m_canvas(size, QImage::Format_RGB32) {
    m_canvas.fill(background);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), m_canvas, event->rect());
}

} // namespace terravik
