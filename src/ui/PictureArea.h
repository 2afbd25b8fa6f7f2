#pragma once

#include <QImage>
#include <QWidget>

namespace terravik {

// A fixed area that shows a picture of any size at its top-left corner, unscaled; whatever
// the picture does not cover shows the background.
class PictureArea final : public QWidget {
    Q_OBJECT
public:
    PictureArea(QSize size, QWidget* parent = nullptr);

    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }

signals:
    void pressed(QPoint at, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

} // namespace terravik
