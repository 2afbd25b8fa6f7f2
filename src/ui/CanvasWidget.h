#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace terravik {

// A widget whose picture lives in a backing image: drawing goes into canvas() and shows at
// the next paint, so what is "drawn straight onto the window" stays until drawn over.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(QSize size, QColor background, QWidget* parent = nullptr);

    // From now on the widget takes the size its layout gives it; at each change of its size
    // (or its scale) the picture is made anew, filled with the background, and `resized`
    // asks for all of it to be drawn again.
    void followLayoutSize();
    // From now on the picture holds the screen's own pixels, `scale` of them to a widget pixel
    // (the screen's device pixel ratio), and shows them one to one; at 1, as at first, a picture
    // pixel is a widget pixel and the system scales it.
    void useDevicePixels(qreal scale);
    qreal deviceScale() const { return m_scale; }

    QImage& canvas() { return m_canvas; }
    const QImage& canvas() const { return m_canvas; }

    // Drawn over the picture at every paint, and never into it: what follows the pointer
    // leaves the picture as it was.
    using Overlay = std::function<void(QPainter& painter, const QRect& dirty)>;
    void setOverlay(Overlay overlay) { m_overlay = std::move(overlay); }

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseLeft();
    void wheelTurned(QWheelEvent* event);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { emit mousePressed(event); }
    void mouseMoveEvent(QMouseEvent* event) override { emit mouseMoved(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { emit mouseReleased(event); }
    void leaveEvent(QEvent*) override { emit mouseLeft(); }
    void wheelEvent(QWheelEvent* event) override { emit wheelTurned(event); }
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture sized to the widget at the scale; true when it changed.
    bool fitCanvas();
    void growKeepingPicture(QSize wanted);
    void refitForRedrawing(QSize wanted);

    QImage m_canvas;
    QImage m_pixels; // the memory a surface following its layout draws its pictures in
    QColor m_background;
    bool m_followsLayout = false;
    qreal m_scale = 1.0;
    Overlay m_overlay;
};

} // namespace terravik
