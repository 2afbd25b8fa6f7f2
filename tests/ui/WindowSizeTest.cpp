#include "NavigationFixture.h"
#include "core/map/CellCodes.h"
#include "support/FirstStartLayout.h"
#include "support/WindowControls.h"
#include "ui/ButtonFace.h"
#include "ui/WindowMemory.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdlib>

namespace terravik {
namespace {

QRect qrect(const PixelRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

class WindowSizeTest : public test::NavigationTest {
protected:
    void showAt(int width, int height) {
        window->show();
        window->resize(width, height);
        QApplication::processEvents();
    }
    QScrollBar& bar(const char* name) { return *test::control<QScrollBar>(*window, name); }
    // The growth the window's surface gives the layout, against the design-sized window's.
    WindowGrowth growthOfTheWindow() {
        int bars =
            window->menuBar()->sizeHint().height() + window->statusBar()->sizeHint().height();
        return growthFor(view().Mode, {surface().width(), surface().height()}, {812, 559 - bars});
    }
    CanvasWidget& surface() { return *test::control<CanvasWidget>(*window, "Surface"); }
    CanvasWidget& minimap() { return *test::control<CanvasWidget>(*window, "SmMap"); }
    // A pixel of the surface in the middle of view cell (column, row).
    QPoint cellMiddle(int column, int row) const {
        return {view().ViewLeft + (view().cellEdge(column) + view().cellEdge(column + 1)) / 2,
                view().ViewTop + (view().cellEdge(row) + view().cellEdge(row + 1)) / 2};
    }
};

struct SizeCase {
    QSize window;
    int zoom;
    int viewCols;
    int viewRows;
};

TEST_F(WindowSizeTest, TheViewsSizeFollowsTheWindowAndTheZoom) {
    start(402, 340);
    const SizeCase cases[] = {
        {{812, 559}, 100, 18, 15},   {{812, 559}, 200, 8, 7},     {{812, 559}, 50, 38, 32},
        {{1000, 700}, 200, 11, 9},   {{1920, 1080}, 100, 56, 32}, {{1920, 1080}, 50, 117, 69},
        {{1920, 1080}, 300, 18, 10}, {{600, 450}, 100, 11, 12},
    };
    for (const SizeCase& c : cases) {
        showAt(c.window.width(), c.window.height());
        window->zoomAt(c.zoom, 0, 0);
        SCOPED_TRACE(::testing::Message()
                     << c.window.width() << "x" << c.window.height() << " at " << c.zoom << "%");
        EXPECT_EQ(view().ViewCols, c.viewCols);
        EXPECT_EQ(view().ViewRows, c.viewRows);
        ViewLayout layout = layoutFor(DisplayMode::Mode800x600, growthOfTheWindow(), c.zoom);
        EXPECT_EQ(bar("SB1").geometry(), qrect(layout.horizontalBar));
        EXPECT_EQ(bar("SB2").geometry(), qrect(layout.verticalBar));
        EXPECT_EQ(minimap().geometry(), qrect(layout.minimap));
        EXPECT_EQ(test::control<QFrame>(*window, "Panel1")->pos(),
                  QPoint(layout.panelLeft, layout.panelTop));
        EXPECT_EQ(test::control<QToolButton>(*window, "SpeedButton7")->geometry(),
                  qrect(layout.exportButton));
        // Past the design size the minimap and the side panel keep their distance from the
        // right edge; below the layout's extent they keep to the edge itself.
        int minimapRight = c.window.width() >= 812 ? c.window.width() - 22 : c.window.width();
        EXPECT_EQ(minimap().geometry().right() + 1, minimapRight);
        EXPECT_TRUE(surface().rect().contains(bar("SB1").geometry()));
        // The picture is made anew over the memory of the one before, grown or shrunk: nothing
        // of a larger window's picture may stay in the corner.
        EXPECT_EQ(surface().canvas().size(), surface().size());
        EXPECT_EQ(surface().canvas().pixel(surface().width() - 1, surface().height() - 1),
                  buttonFaceColour().rgb());
        expectOneFrameAtTheOrigin();
    }
}

TEST_F(WindowSizeTest, AtTheFarCornerOfALargeWindowTheClampBarsAndFrameAgree) {
    start(402, 340);
    showAt(1920, 1080);
    window->SetView(1000, 1000);
    EXPECT_EQ(origin(), (ViewOrigin{402 - 56, 340 - 32}));
    EXPECT_EQ(bar("SB1").maximum(), 402 - 56);
    EXPECT_EQ(bar("SB2").maximum(), 340 - 32);
    EXPECT_EQ(bar("SB1").value(), 402 - 56);
    EXPECT_EQ(bar("SB2").value(), 340 - 32);
    // The view's last column and row are the map's.
    EXPECT_EQ(viewTile(56, 32), tileOf(402, 340));
    expectOneFrameAtTheOrigin();
    // A half-scale minimap: the frame runs from (346 div 2, 308 div 2) to (402 div 2, 340 div 2),
    // its right edge just past the paint area; taking it off flips its pixels back.
    QImage framed = minimap().canvas().copy();
    window->smxor();
    EXPECT_EQ(minimap().canvas().pixel(180, 170), framed.pixel(180, 170) ^ 0x00ffffffu);
    EXPECT_EQ(minimap().canvas().pixel(173, 160), framed.pixel(173, 160) ^ 0x00ffffffu);
    EXPECT_EQ(minimap().canvas().pixel(180, 160), framed.pixel(180, 160));
    EXPECT_EQ(minimap().canvas().pixel(172, 160), framed.pixel(172, 160));
    window->smxor();

    // Zooming out there: the larger view still ends at the map's last cell.
    window->zoomAt(50, 500, 500);
    EXPECT_EQ(origin(), (ViewOrigin{402 - 117, 340 - 69}));
    EXPECT_EQ(bar("SB1").maximum(), 402 - 117);
    EXPECT_EQ(bar("SB2").value(), 340 - 69);
    expectOneFrameAtTheOrigin();
    // A right-button drag at the corner cannot pass it either.
    moveOnView(QPoint(600, 600), Qt::RightButton);
    moveOnView(QPoint(590, 590), Qt::RightButton);
    EXPECT_EQ(origin(), (ViewOrigin{402 - 117, 340 - 69}));
}

TEST_F(WindowSizeTest, APressAt200PercentPaintsTheCellUnderThePointer) {
    start(60, 60);
    showAt(1000, 700);
    window->SetView(10, 20);
    const QPoint pointer = cellMiddle(4, 3);
    window->zoomAt(200, pointer.x(), pointer.y());
    // Zooming kept the pointed cell (14, 23) under the pointer.
    ASSERT_EQ(view().ViewX + view().columnAt(pointer.x()), 14);
    ASSERT_EQ(view().ViewY + view().rowAt(pointer.y()), 23);
    // The last pixel of view cell (5, 2) at 200 %.
    QPoint at(view().ViewLeft + view().cellEdge(6) - 1, view().ViewTop + view().cellEdge(2));
    int x = view().ViewX + 5, y = view().ViewY + 2;
    ASSERT_NE(session->Map.GetBase(x, y), codes::Land);
    mouse(&surface(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(session->Map.GetBase(x, y), codes::Land);
    EXPECT_EQ(session->Map.GetBase(x + 1, y), codeAt(x + 1, y));
    EXPECT_EQ(session->Map.GetBase(x, y - 1), codeAt(x, y - 1));
    // The feedback fills the whole zoomed square.
    QRgb land = test::tileColour(test::TerrainSheet, codes::Land);
    EXPECT_EQ(surface().canvas().pixel(at), land);
    EXPECT_EQ(surface().canvas().pixel(at.x() - 56, at.y() + 57), land);
}

TEST_F(WindowSizeTest, TheZoomKeysStepAndNoneOfThemIsABrushOrMenuKey) {
    start(100, 100);
    showAt(812, 559);
    QApplication::setActiveWindow(window.get());
    type(Qt::Key_Equal, "=", Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 200);
    type(Qt::Key_Equal, "=", Qt::ControlModifier);
    type(Qt::Key_Equal, "=", Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 300);
    type(Qt::Key_0, "0", Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 100);
    type(Qt::Key_Minus, "-", Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 50);
    type(Qt::Key_0, "0", Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 100);
    // Ctrl+0 is not the brush key 0: the terrain list stays, land stays chosen.
    EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 1);

    for (const char* name : {"ZoomIn", "ZoomOut", "ZoomReset"}) {
        QAction* zoom = test::control<QAction>(*window, name);
        for (const QKeySequence& key : zoom->shortcuts()) {
            EXPECT_TRUE(key[0].keyboardModifiers().testFlag(Qt::ControlModifier)) << name;
            for (const QAction* other : window->actions()) {
                if (other != zoom) {
                    EXPECT_FALSE(other->shortcuts().contains(key)) << name;
                }
            }
        }
    }
}

TEST_F(WindowSizeTest, CtrlAndTheWheelZoomAtThePointer) {
    start(100, 100);
    showAt(812, 559);
    window->SetView(30, 40);
    QPoint at = cellMiddle(6, 5); // map cell (36, 45)
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(at), QPointF(surface().mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&surface(), &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(view().ZoomPercent, 200);
    EXPECT_EQ(view().ViewX + view().columnAt(at.x()), 36);
    EXPECT_EQ(view().ViewY + view().rowAt(at.y()), 45);
    wheel(-60, Qt::ControlModifier); // half a notch: not yet
    EXPECT_EQ(view().ZoomPercent, 200);
    wheel(-300, Qt::ControlModifier); // the rest of it and two more
    EXPECT_EQ(view().ZoomPercent, 50);
    EXPECT_EQ(view().ViewX + view().columnAt(at.x()), 36);
    EXPECT_EQ(view().ViewY + view().rowAt(at.y()), 45);
}

// Every control on the surface, the panel's in its scrolled area: all that a user can reach.
void expectEveryControlOnTheSurface(QWidget& surface, const std::vector<const char*>& names,
                                    const QWidget& window) {
    for (const char* name : names) {
        const auto* control = test::control<QWidget>(window, name);
        QRect place(control->mapTo(&surface, QPoint(0, 0)), control->size());
        EXPECT_TRUE(surface.rect().contains(place)) << name;
    }
}

// A 640 × 480 screen gives the 640 × 480 mode a window of its width less a title bar: every
// control stays where the layout puts it, the view keeps its 14 × 13 cells, and the panel,
// too tall for the window, scrolls to its last button.
TEST_F(WindowSizeTest, The640ModeOnA640ScreenKeepsTheLayoutAndThePanelScrolls) {
    start(100, 100, 640);
    showAt(640, 456);
    ASSERT_EQ(window->size(), QSize(640, 456));
    const test::FirstStartLayout& design = test::firstStartLayout(DisplayMode::Mode640x480);
    EXPECT_EQ(view().ViewCols, design.viewCols);
    EXPECT_EQ(view().ViewRows, design.viewRows);
    EXPECT_EQ(minimap().geometry(), qrect(design.minimap));
    auto* panel = test::control<QScrollArea>(*window, "Panel1");
    EXPECT_EQ(panel->pos(), QPoint(design.panelLeft, design.panelTop));
    EXPECT_EQ(bar("SB1").geometry(), qrect(design.horizontalBar));
    EXPECT_EQ(bar("SB2").geometry(), qrect(design.verticalBar));
    EXPECT_EQ(test::control<QToolButton>(*window, "SpeedButton7")->geometry(),
              qrect(design.exportButton));
    expectEveryControlOnTheSurface(surface(), {"SmMap", "Panel1", "SB1", "SB2", "SpeedButton7"},
                                   *window);
    ASSERT_GT(panel->verticalScrollBar()->maximum(), 0);
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
    for (const char* name : {"SpeedButton4", "SpeedButton1", "LB1"}) {
        const auto* control = test::control<QWidget>(*window, name);
        QRect shown(control->mapTo(panel->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(panel->viewport()->rect().contains(shown)) << name;
    }
}

// However small the window is made, or remembered, it keeps a size at which every control can
// be reached: a view of a cell, the minimap, the panel scrolling under it.
TEST_F(WindowSizeTest, TheWindowKeepsALeastSizeAtWhichEveryControlIsReached) {
    for (int screenWidth : {1024, 640}) {
        SCOPED_TRACE(screenWidth);
        session = std::make_unique<Session>();
        start(100, 100, screenWidth);
        window->show();
        window->resize(50, 40);
        QApplication::processEvents();
        PixelSize least = minimumSurface(view().Mode, 1.0);
        EXPECT_GE(surface().width(), least.width);
        EXPECT_GE(surface().height(), least.height);
        EXPECT_GE(view().ViewCols, 0);
        expectEveryControlOnTheSurface(surface(), {"SmMap", "Panel1", "SB1", "SB2"}, *window);
        auto* panel = test::control<QScrollArea>(*window, "Panel1");
        EXPECT_GE(panel->viewport()->height(), PanelTopPart);
        window->zoomAt(300, 0, 0);
        expectEveryControlOnTheSurface(surface(), {"SmMap", "Panel1", "SB1", "SB2"}, *window);
        EXPECT_LE(bar("SB2").geometry().right(), panel->geometry().left() + 2);
    }
    // A window.ini that asks for less is raised to it.
    session = std::make_unique<Session>();
    start(100, 100);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    placeAtStart(*window, {PixelRect{area.left() + 20, area.top() + 40, 50, 40}, false, 100});
    EXPECT_GE(window->width(), minimumSurface(view().Mode, 1.0).width);
    EXPECT_GE(window->height(), minimumSurface(view().Mode, 1.0).height);
    EXPECT_EQ(window->pos(), QPoint(area.left() + 20, area.top() + 40));
}

class WindowMemoryTest : public WindowSizeTest {
protected:
    QString memoryFile() const {
        return QString::fromStdString(folder.file("window.ini").string());
    }
};

TEST_F(WindowMemoryTest, SizePlaceAndZoomComeBackFromTheFile) {
    RememberedWindow remembered{PixelRect{40, 50, 700, 480}, true, 300};
    ASSERT_TRUE(writeRememberedWindow(memoryFile(), remembered));
    EXPECT_EQ(readRememberedWindow(memoryFile()), remembered);

    folder.write("window.ini", "[MainWindow]\nleft=x\ntop=5\nwidth=-3\nheight=9\nzoom=150\n");
    EXPECT_EQ(readRememberedWindow(memoryFile()), RememberedWindow{});
    EXPECT_EQ(readRememberedWindow(memoryFile() + ".missing"), RememberedWindow{});
}

TEST_F(WindowMemoryTest, TheFileIsInTheUsersConfigurationFolderNotTheDataFolder) {
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.file("config").string()));
    QString file = windowMemoryFile();
    EXPECT_TRUE(file.startsWith(QString::fromStdString(folder.file("config").string())))
        << file.toStdString();
    EXPECT_FALSE(file.startsWith(QDir::currentPath())) << file.toStdString();
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(WindowMemoryTest, TheWindowStartsWhereItWasOrInsideTheScreen) {
    start(100, 100);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A place on the screen is kept, with its zoom.
    placeAtStart(*window, {PixelRect{area.left() + 20, area.top() + 40, 500, 400}, false, 200});
    EXPECT_EQ(window->geometry(), QRect(area.left() + 20, area.top() + 40, 500, 400));
    EXPECT_EQ(view().ZoomPercent, 200);
    window->show();
    QApplication::processEvents();
    window->resize(600, 450);
    QApplication::processEvents();
    RememberedWindow now = rememberedFrom(*window);
    EXPECT_EQ(now.place->width, 600);
    EXPECT_EQ(now.zoomPercent, 200);
    EXPECT_FALSE(now.maximised);

    // A place on a screen that is gone is not: the window comes inside the available area.
    session = std::make_unique<Session>();
    start(100, 100);
    placeAtStart(*window, {PixelRect{area.right() + 3000, 100, 700, 500}, false, 100});
    EXPECT_TRUE(area.contains(window->geometry())) << window->x() << "," << window->y();
    EXPECT_EQ(view().ZoomPercent, 100);
}

} // namespace
} // namespace terravik
