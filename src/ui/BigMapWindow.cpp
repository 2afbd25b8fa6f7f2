#include "ui/BigMapWindow.h"

#include "core/view/ViewNavigation.h"
#include "ui/ButtonFace.h"
#include "ui/PreviewImage.h"
#include "ui/XorOutline.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace terravik {

namespace {

constexpr int ButPanHeight = 25;
constexpr int CloseButtonWidth = 75;
// The form sizes its outer frame as MapW + 10 by MapH + 25 + 28; with a 4-pixel border on
// each side and a 19-pixel caption that leaves this client area.
constexpr int ClientExtraWidth = 10 - 2 * 4;
constexpr int ClientExtraHeight = ButPanHeight + 28 - (19 + 2 * 4);
// A map narrower than the close button still gets a window the button fits in.
constexpr int MinimumClientWidth = CloseButtonWidth + 4;

} // namespace

TFormBigmap::TFormBigmap(Session& session, std::function<void()> redrawView, QWidget* parent)
    : QDialog(parent), m_session(session), m_redrawView(std::move(redrawView)) {
    setWindowTitle(tr("Большая карта"));
    setModal(true);
    BigMapIm = new CanvasWidget(QSize(1, 1), buttonFaceColour(), this);
    ButPan = new QFrame(this);
    ButPan->setFrameShape(QFrame::NoFrame);
    SpeedButton1 = new QToolButton(ButPan);
    SpeedButton1->setText(tr("Закрыть"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormBigmap::SpeedButton1Click);
    connect(BigMapIm, &CanvasWidget::mousePressed, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        BigMapImMouseDown(at.x(), at.y(), event->button());
    });
    connect(BigMapIm, &CanvasWidget::mouseReleased, this, &TFormBigmap::BigMapImMouseUp);
}

void TFormBigmap::FormActivate() {
    const int mapW = m_session.Scn.MapW;
    const int mapH = m_session.Scn.MapH;
    const int width = std::max(mapW + ClientExtraWidth, MinimumClientWidth);
    setFixedSize(width, mapH + ClientExtraHeight);
    BigMapIm->setFixedSize(mapW, mapH);
    BigMapIm->move(0, 0);
    // Nothing here draws random numbers; the generator is reseeded as on every showing.
    m_session.Random.seedFromClock();
    ButPan->setGeometry(0, mapH + 1, width, ButPanHeight);
    SpeedButton1->setGeometry((width - CloseButtonWidth) / 2, 0, CloseButtonWidth, ButPanHeight);
    ButPan->show();
    // A copy of its own, so the rectangle's XOR never touches the map's picture.
    QImage copy(mapW, mapH, QImage::Format_RGB32);
    copy.fill(buttonFaceColour());
    drawPreview(copy, m_session.Map.FullPreview);
    BigMapIm->canvas() = copy;
    BigMapIm->show();
    DrawCell();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormBigmap::DrawCell() {
    const ViewState& view = m_session.View;
    xorOutline(BigMapIm->canvas(), view.ViewX, view.ViewY, view.ViewX + view.ViewCols - 1,
               view.ViewY + view.ViewRows - 1, true);
    BigMapIm->update();
}

void TFormBigmap::BigMapImMouseDown(int x, int y, Qt::MouseButton button) {
    DrawCell();
    ViewState& view = m_session.View;
    ViewOrigin origin = bigMapOrigin(view, x, y, {m_session.Scn.MapW, m_session.Scn.MapH});
    view.ViewX = origin.x;
    view.ViewY = origin.y;
    DrawCell();
    // The minimap frame stays erased while this window is open; the opener draws it again.
    m_redrawView();
    m_closeAtRelease = button != Qt::LeftButton;
}

// A window hidden while its button is held leaves the button's release to nobody: the system
// and Qt go on taking the button as held, and the main window's pointer moves are dropped as a
// drag that has no receiver until the next click. So the click closes the window at its end.
void TFormBigmap::BigMapImMouseUp() {
    if (std::exchange(m_closeAtRelease, false))
        close();
}

void TFormBigmap::SpeedButton1Click() {
    close();
}

void TFormBigmap::showEvent(QShowEvent* event) {
    m_closeAtRelease = false;
    FormActivate();
    QDialog::showEvent(event);
}

void TFormBigmap::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        return;
    case Qt::Key_Escape:
        // Not one of this window's ways to close.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace terravik
