#include "ui/MainWindow.h"

#include "core/flows/CloseQuery.h"
#include "core/map/CellCodes.h"
#include "render/ViewComposer.h"
#include "ui/AboutBox.h"
#include "ui/QtText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace terravik {

namespace {

constexpr int CaptionPadding = 82;
constexpr int StartupTimerMs = 500;

QImage previewImage(const RgbPicture& picture) {
    // Wraps the core's pixels without a copy; they outlive the draw.
    return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(),
                  picture.height(), picture.width() * 4, QImage::Format_RGB32);
}

} // namespace

TMainWin::TMainWin(Session& session, const ImageLists& lists, UserPrompts& prompts)
    : m_session(session), m_lists(lists), m_prompts(prompts) {
    setWindowTitle(QString(CaptionPadding, ' ') + "Terravik v1.1");
    QFont font("MS Sans Serif", 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    createControls();
    createMenu();
    placeForDisplayMode();
    setFixedSize(MainWindowWidth, MainWindowHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    LB1->setCurrentRow(0);
    UnitBox->clear();
    for (const std::string& kind : m_session.UnitKindNames)
        UnitBox->addItem(qt(kind));
    UnitBox->setCurrentRow(0);
    LB1->setCurrentRow(1);
    createArmyDialogs();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(StartupTimerMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        LB1Click();
    });
    Timer1->start();
}

void TMainWin::drawxy(int x0, int y0) {
    composeView(m_session, m_lists, x0, y0, Surface->canvas(),
                QPoint(m_session.View.ViewLeft, m_session.View.ViewTop));
    const ViewState& view = m_session.View;
    Surface->update(view.ViewLeft, view.ViewTop, view.CellPx * (view.ViewCols + 1),
                    view.CellPx * (view.ViewRows + 1));
    QSignalBlocker blockHorizontal(SB1);
    QSignalBlocker blockVertical(SB2);
    SB1->setValue(view.ViewX);
    SB2->setValue(view.ViewY);
}

void TMainWin::FormPaint() {
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    smalmap();
    smxor();
}

void TMainWin::smalmap() {
    QImage& canvas = SmMap->canvas();
    const RgbPicture& preview = m_session.Map.SmallPreview;
    int width = std::min(preview.width(), canvas.width());
    int height = std::min(preview.height(), canvas.height());
    QImage source = previewImage(preview);
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)), width,
                    reinterpret_cast<QRgb*>(canvas.scanLine(y)));
    SmMap->update();
}

void TMainWin::smxor() {
    const ViewState& view = m_session.View;
    bool half = m_session.Map.HalfScale;
    int fx = half ? view.ViewX / 2 : view.ViewX;
    int fy = half ? view.ViewY / 2 : view.ViewY;
    int fw = half ? view.ViewCols / 2 : view.ViewCols;
    int fh = half ? view.ViewRows / 2 : view.ViewRows;
    QImage& canvas = SmMap->canvas();
    // Every outline pixel is flipped exactly once, so a second call restores the picture.
    auto flip = [&canvas](int x, int y) {
        if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height()) {
            auto* pixel = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + x;
            *pixel = (*pixel ^ 0x00FFFFFFu) | 0xFF000000u;
        }
    };
    for (int x = fx; x <= fx + fw; ++x) {
        flip(x, fy);
        if (fh > 0)
            flip(x, fy + fh);
    }
    for (int y = fy + 1; y < fy + fh; ++y) {
        flip(fx, y);
        if (fw > 0)
            flip(fx + fw, y);
    }
    SmMap->update();
}

void TMainWin::LB1Click() {
    int entry = LB1->currentRow();
    if (entry < 0 || entry >= BrushEntryCount)
        return;
    if (entry == RoadBrushEntry)
        m_lists.Rl.draw(SmIcon->canvas(), codes::RoadMark, 0, 0);
    else
        m_lists.il1.draw(SmIcon->canvas(), BrushCodes[std::size_t(entry)], 0, 0);
    SmIcon->update();
}

Status TMainWin::Button1Click() {
    return Error("Сохранение сценария ещё не подключено");
}

void TMainWin::About1Click() {
    TAboutBox box(this);
    box.exec();
}

void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormPaint();
    }
}

void TMainWin::closeEvent(QCloseEvent* event) {
    if (closeQuery(m_session, m_prompts, [this] { return Button1Click(); }))
        event->accept();
    else
        event->ignore();
}

} // namespace terravik
