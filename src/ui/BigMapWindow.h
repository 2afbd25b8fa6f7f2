#pragma once

#include "core/session/Session.h"
#include "ui/CanvasWidget.h"

#include <QDialog>
#include <functional>

class QFrame;
class QToolButton;

namespace terravik {

// The big map: the whole map at one pixel per cell with the view's rectangle on it. A click
// moves the view there; the left button keeps the window open for another try.
class TFormBigmap final : public QDialog {
    Q_OBJECT
public:
    // redrawView draws the main window's view at the current origin.
    TFormBigmap(Session& session, std::function<void()> redrawView, QWidget* parent = nullptr);

    // Sizes the window from the map and takes a fresh copy of the full-scale picture.
    void FormActivate();
    // The view's rectangle in XOR: a second call removes it.
    void DrawCell();
    // A press moves the view; with any button but the left one the window closes when the
    // button is let go.
    void BigMapImMouseDown(int x, int y, Qt::MouseButton button);
    void BigMapImMouseUp();
    void SpeedButton1Click();

    CanvasWidget* BigMapIm = nullptr;
    QFrame* ButPan = nullptr;
    QToolButton* SpeedButton1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Session& m_session;
    std::function<void()> m_redrawView;
    bool m_closeAtRelease = false;
};

} // namespace terravik
