/*
 * Assembles the main window in a fixed order, then draws the session's map and answers showing and
 * closing. Drawing goes from the session to two canvases: drawxy composes the view into Surface,
 * while smalmap and smxor lay the preview and the view's frame into SmMap. FormPaint runs all
 * three, for the first time from the first showEvent and not from the constructor. The frame is
 * drawn in XOR, so it depends on how often and in what state smxor is called.
 */
#include "ui/MainWindow.h"

#include "core/flows/CloseQuery.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/CellCodes.h"
#include "core/recovery/BackupStore.h"
#include "core/session/EditorCommandLine.h"
#include "ui/AboutBox.h"
#include "ui/ArmyEditDialog.h"
#include "ui/ArmyInsertDialog.h"
#include "ui/BigMapWindow.h"
#include "ui/BrushDialog.h"
#include "ui/ButtonFace.h"
#include "ui/CellInspectorWindow.h"
#include "ui/CityDialog.h"
#include "ui/CityListWindow.h"
#include "ui/EditorAutosave.h"
#include "ui/FindCityDialog.h"
#include "ui/FittedList.h"
#include "ui/FlowsWindow.h"
#include "ui/KeyPreview.h"
#include "ui/NewScenarioDialog.h"
#include "ui/PlayersDialog.h"
#include "ui/PreviewImage.h"
#include "ui/ProblemsWindow.h"
#include "ui/QtText.h"
#include "ui/SettingsDialog.h"
#include "ui/ViewOverlay.h"
#include "ui/ViewStatusBar.h"
#include "ui/XorOutline.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace terravik {

namespace {

constexpr int CaptionPadding = 82;
constexpr int StartupTimerMs = 500;

} // namespace

// The order matters: the controls and the menu exist before anything is connected to them, and
// nameControls comes near the end because it writes through each pointer in its table, Timer1 and
// the zoom actions included.
TMainWin::TMainWin(Session& session, const ImageLists& lists, UserPrompts& prompts)
    : m_session(session), m_lists(lists), m_prompts(prompts) {
    setWindowTitle(QString(CaptionPadding, ' ') + "Terravik v" + EditorVersion);
    QFont font("MS Sans Serif", 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    createControls();
    createMenu();
    placeForDisplayMode();
    keepControlsReachable();
    // Only stores the recipe; the window is built at the first get(), which throws
    // std::bad_function_call if no recipe was stored. The redraw callback reads ViewX and ViewY
    // when it is called, so it draws the view where it has been moved to by then.
    FormBigmap.makeWith([this] {
        return new TFormBigmap(
            m_session, [this] { drawxy(m_session.View.ViewX, m_session.View.ViewY); }, this);
    });
    connectScrolling();
    connectNavigation();
    connectScenarioCommands();
    connectPainting();
    connectHistory();
    connectChecking();
    connectTools();
    m_keyPreview = new KeyPreview(*this);
    ResetScrollBars();
    createZoomActions();
    // The design size; the window may be resized and maximised from it.
    resize(MainWindowWidth, MainWindowHeight);
    // Needs the size set just above. At 812 by 559 rect().center() is (405, 279); on an available
    // area of 1920 by 1040 at the origin, whose centre is (959, 519), the window goes to (554,
    // 240). With no screen the position is left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    LB1->setCurrentRow(0);
    UnitBox->clear();
    // Rows are added in the order of UnitKindNames, so a row number in UnitBox is also the index
    // of its kind.
    for (const std::string& kind : m_session.UnitKindNames)
        UnitBox->addItem(qt(kind));
    fitFontToItemsWhenShown(*UnitBox);
    UnitBox->setCurrentRow(0);
    // Unless the choice changes first, this is the row showChosenBrush finds when Timer1 fires.
    LB1->setCurrentRow(1);
    createArmyDialogs();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(StartupTimerMs);
    // The timeout is delivered by the event loop, so it comes at least half a second after the
    // start and picks up the row chosen by then.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        showChosenBrush();
    });
    Timer1->start();
    createCityDialogs();
    nameControls();
    describeControls();
}

// The names are typed by hand and must match the members. A pointer still null here would crash,
// so a new row needs its control made earlier in the constructor. The lazily made windows are
// absent: makeWith names them.
void TMainWin::nameControls() {
    const std::pair<QObject*, const char*> controls[] = {
        {Surface, "Surface"},
        {SmMap, "SmMap"},
        {SpeedButton7, "SpeedButton7"},
        {SB1, "SB1"},
        {SB2, "SB2"},
        {Panel1, "Panel1"},
        {PanelContents, "PanelContents"},
        {Edit1, "Edit1"},
        {Edit2, "Edit2"},
        {Edit3, "Edit3"},
        {Label1, "Label1"},
        {SmIcon, "SmIcon"},
        {LB1, "LB1"},
        {UnitBox, "UnitBox"},
        {Button2, "Button2"},
        {Button1, "Button1"},
        {SpeedButton6, "SpeedButton6"},
        {MaUn, "MaUn"},
        {SpeedButton3, "SpeedButton3"},
        {SpeedButton1, "SpeedButton1"},
        {SpeedButton4, "SpeedButton4"},
        {CTName, "CTName"},
        {pr, "pr"},
        {Pb, "Pb"},
        {Timer1, "Timer1"},
        {UndoItem, "UndoItem"},
        {RedoItem, "RedoItem"},
        {ViewStatus, "ViewStatus"},
        {N1, "N1"},
        {N2, "N2"},
        {N3, "N3"},
        {N16, "N16"},
        {ImportItem, "ImportItem"},
        {CheckScenario, "CheckScenario"},
        {N4, "N4"},
        {N5, "N5"},
        {N6, "N6"},
        {N15, "N15"},
        {N17, "N17"},
        {N18, "N18"},
        {N11, "N11"},
        {N12, "N12"},
        {N14, "N14"},
        {About1, "About1"},
        {Video640, "Video640"},
        {Video800, "Video800"},
        {VideoMenu, "VideoMenu"},
        {RacesMenu, "RacesMenu"},
        {RecentMenu, "RecentMenu"},
        {PreviousVersions, "PreviousVersions"},
        {ZoomIn, "ZoomIn"},
        {ZoomOut, "ZoomOut"},
        {ZoomReset, "ZoomReset"},
    };
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

// A name that matches no slot does nothing, and a window already made is kept. A new LazyWindow
// member has to be added to this list to be reachable by name.
void TMainWin::makeWindowNamed(const QString& name) const {
    const LazyWindowSlot* windows[] = {&FormBigmap, &Newscn,      &f_us,        &Brus,
                                       &PTown,      &FindCityDlg, &ListOCity,   &chRaceform,
                                       &UForm,      &Ued,         &ProblemsWin, &CellInspector};
    for (const LazyWindowSlot* window : windows)
        if (window->name() == name)
            window->make();
}

void TMainWin::drawxy(int x0, int y0) {
    const ViewState& view = m_session.View;
    // The composer takes its offset in device pixels, while update() below takes the widget's own
    // coordinates; on a scaled screen the two differ.
    m_composer.compose(m_session, m_lists, x0, y0, Surface->canvas(),
                       QPoint(view.deviceLeft(), view.deviceTop()));
    Surface->update(view.ViewLeft, view.ViewTop, view.viewWidthPx(), view.viewHeightPx());
    // With signals blocked, setValue emits no valueChanged, so a scroll handler cannot start
    // another move and redraw from inside this one.
    QSignalBlocker blockHorizontal(SB1);
    QSignalBlocker blockVertical(SB2);
    // The bars follow the stored origin, not x0 and y0, so drawing at another cell does not move
    // them.
    SB1->setValue(view.ViewX);
    SB2->setValue(view.ViewY);
    hideStaleCityLabel();
    refreshToolOverlay(true);
}

void TMainWin::FormPaint() {
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    // A whole repaint starts from a blank paint area, as an exposed window does; the picture
    // of a smaller map must not leave the old one showing around it.
    SmMap->canvas().fill(buttonFaceColour());
    // The picture goes first: it covers the old frame, and smxor then draws a new one. The other
    // way round the frame would be painted over.
    smalmap();
    smxor();
}

void TMainWin::smalmap() {
    drawPreview(SmMap->canvas(), m_session.Map.SmallPreview);
    SmMap->update();
}

// XOR makes a second call with the same values erase the frame. To move it, call this before the
// view changes and again after; a change to the origin, the size or HalfScale in between leaves
// the old frame behind. Origin and size are halved separately, each rounding down: ViewX 21 with
// 15 columns gives a left edge of 10 and a right edge of 17, not 18.
void TMainWin::smxor() {
    const ViewState& view = m_session.View;
    bool half = m_session.Map.HalfScale;
    int fx = half ? view.ViewX / 2 : view.ViewX;
    int fy = half ? view.ViewY / 2 : view.ViewY;
    int fw = half ? view.ViewCols / 2 : view.ViewCols;
    int fh = half ? view.ViewRows / 2 : view.ViewRows;
    xorOutline(SmMap->canvas(), fx, fy, fx + fw, fy + fh);
    SmMap->update();
}

void TMainWin::showChosenBrush() {
    // The row is -1 when nothing is selected. Otherwise it doubles as the index into BrushCodes,
    // so the list and the table must keep the same order.
    int entry = LB1->currentRow();
    if (entry < 0 || entry >= BrushEntryCount)
        return;
    if (entry == CityBrushEntry)
        setBrushSize("1");
    // The road entry takes its picture from a different image list than the other brushes, so its
    // place in BrushCodes is not read here.
    if (entry == RoadBrushEntry)
        m_lists.Rl.draw(SmIcon->canvas(), codes::RoadMark, 0, 0);
    else
        m_lists.il1.draw(SmIcon->canvas(), BrushCodes[std::size_t(entry)], 0, 0);
    SmIcon->update();
}

void TMainWin::showAbout() {
    TAboutBox box(this);
    box.exec();
}

// A window is shown again after being hidden, so the flag keeps the connection from being made
// twice. The native window behind windowHandle() exists by now, and the image lists may be read
// from here on.
void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // On a screen of another scale the view is drawn in that screen's pixels.
        connect(windowHandle(), &QWindow::screenChanged, this, &TMainWin::relayoutForSize);
        FormPaint();
    }
}

// closeQuery decides, and gets saveScenario to run if it needs a save. A false answer ignores the
// event, which keeps the window open.
void TMainWin::closeEvent(QCloseEvent* event) {
    if (closeQuery(m_session, m_prompts, [this] { return saveScenario(); }))
        event->accept();
    else
        event->ignore();
}

} // namespace terravik
