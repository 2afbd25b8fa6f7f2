#include "ui/PictureArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace terravik {

PictureArea::PictureArea(QSize size, QWidget* parent)
    : QWidget(parent), m_picture(size, QImage::Format_RGB32) {
    m_picture.fill(Qt::black);
    setFixedSize(size);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, m_picture);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->modifiers());
}

} // namespace terravik
