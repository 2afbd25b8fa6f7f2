#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>

namespace terravik {

// A fixed area that shows a picture of any size from its top-left corner, at one of the map
// view's zoom steps, with scroll bars when the picture is larger than the area; whatever the
// picture does not cover shows the background. A press tells which pixel of the picture it
// fell on, at every zoom and scroll; Ctrl and the wheel zoom at the pointer, Shift and the
// wheel scroll sideways.
class PictureArea final : public QAbstractScrollArea {
    Q_OBJECT
public:
    PictureArea(QSize size, QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    // Shows another picture from its top-left corner, at the zoom the area has.
    void setPicture(const QImage& picture);

    int zoom() const { return m_zoom; }
    // A step of ZoomSteps that keeps the picture's pixel under `anchor` (a point of the
    // viewport) where it is.
    void setZoom(int percent, QPoint anchor);
    // The next step in or out, or 100 %, keeping the middle of the area in place.
    void zoomIn();
    void zoomOut();
    void zoomReset();

    // The picture's size on the screen at the zoom.
    QSize shownSize() const;
    // The picture's pixel under a point of the viewport; none off the picture.
    std::optional<QPoint> pixelAt(QPoint onViewport) const;

signals:
    // A press on the picture, at the pixel it fell on.
    void pressed(QPoint pixel, Qt::KeyboardModifiers modifiers);
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QPoint scrolled() const;
    void updateScrollRanges();
    // Across the picture on the screen, the column (or row) of the picture shown there.
    int pictureIndexAt(int shown) const;

    QImage m_picture;
    int m_zoom;
    int m_wheelAngle = 0; // the wheel's turn towards the next zoom step, in eighths of a degree
};

} // namespace terravik
