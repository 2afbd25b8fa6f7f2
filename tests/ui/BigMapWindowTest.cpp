/*
 * Checks the window that shows the whole map at one pixel a cell: its layout, the dotted outline
 * of the current view and the clicks that move that view. Tests call start() with a map size
 * first, since the helpers read the window and session it prepares. A click centres the view on
 * the cell under the pointer, with the origin held inside the map. The left button leaves the
 * window open; the right or middle one closes it on release.
 */
#include "ui/BigMapWindow.h"

#include "support/ModalDialog.h"
#include "support/WindowControls.h"
#include "ui/NavigationFixture.h"

#include <QApplication>
#include <QFrame>
#include <QToolButton>

namespace terravik::test {
namespace {

class BigMapTest : public NavigationTest {
protected:
    TFormBigmap* bigMap() { return test::control<TFormBigmap>(*window, "FormBigmap"); }
    QRgb bigMapPixel(int x, int y) { return bigMap()->BigMapIm->canvas().pixel(x, y); }
    // The exclusive or flips the three colour channels and the final or makes the pixel opaque:
    // 0xFF102030 becomes 0xFFEFDFCF.
    static QRgb inverted(QRgb colour) { return (colour ^ 0x00FFFFFFu) | 0xFF000000u; }
    QRgb previewPixel(int x, int y) { return QRgb(session->Map.FullPreview.pixel(x, y)); }
};

TEST_F(BigMapTest, ShowsItsOwnCopyOfTheMapSizedFromTheMap) {
    start(100, 80);
    bigMap()->show();
    EXPECT_EQ(bigMap()->windowTitle(), "Большая карта");
    // The height is the map's 80 pixels, one pixel of gap and the button panel of 25 that starts
    // at 81, which makes 106. The width is the map's 100 plus 2.
    EXPECT_EQ(bigMap()->size(), QSize(102, 106));
    EXPECT_EQ(bigMap()->BigMapIm->geometry(), QRect(0, 0, 100, 80));
    EXPECT_EQ(bigMap()->ButPan->geometry().top(), 81);
    EXPECT_EQ(bigMap()->ButPan->height(), 25);
    EXPECT_EQ(bigMap()->SpeedButton1->text(), "Закрыть");
    // The view's rectangle from (1, 1) to (19, 16) with its right and bottom edges left out,
    // dotted, the map's own picture untouched.
    EXPECT_EQ(bigMapPixel(1, 1), inverted(previewPixel(1, 1)));
    // Dotted means that (1, 1) is inverted and its neighbour (2, 1) is not. Column 18 and row 15
    // are the last ones the outline touches.
    EXPECT_EQ(bigMapPixel(2, 1), previewPixel(2, 1));
    EXPECT_EQ(bigMapPixel(18, 2), inverted(previewPixel(18, 2)));
    EXPECT_EQ(bigMapPixel(19, 1), previewPixel(19, 1));
    EXPECT_EQ(bigMapPixel(3, 15), inverted(previewPixel(3, 15)));
    EXPECT_EQ(bigMapPixel(1, 17), previewPixel(1, 17));
    EXPECT_EQ(bigMapPixel(5, 5), previewPixel(5, 5));
    EXPECT_EQ(session->Map.FullPreview.pixel(1, 1), colourOfCode(codeAt(1, 1)));
    QImage shown = bigMap()->BigMapIm->canvas().copy();
    // Drawing inverts pixels, so a second call undoes the first and the picture must come back
    // unchanged.
    bigMap()->DrawCell();
    bigMap()->DrawCell();
    EXPECT_EQ(bigMap()->BigMapIm->canvas(), shown);
    bigMap()->close();

    bigMap()->show(); // the second opening shows the same
    EXPECT_EQ(bigMap()->BigMapIm->canvas(), shown);
    bigMap()->close();
}

TEST_F(BigMapTest, ALeftClickMovesTheViewAndStaysOpenAnyOtherMovesAndCloses) {
    start(100, 80);
    bigMap()->show();
    QImage shownAtStart = bigMap()->BigMapIm->canvas().copy();
    mouse(bigMap()->BigMapIm, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton, Qt::LeftButton);
    // Half the view is 9 columns and 7 rows, so a click at (50, 40) gives 50 - 9 = 41 and 40 - 7 =
    // 33.
    EXPECT_EQ(origin(), (ViewOrigin{41, 33}));
    EXPECT_TRUE(bigMap()->isVisible());
    EXPECT_EQ(viewTile(0, 0), tileOf(41, 33));
    // The old rectangle is gone, the new one drawn.
    EXPECT_EQ(bigMapPixel(1, 1), previewPixel(1, 1));
    EXPECT_EQ(bigMapPixel(41, 33), inverted(previewPixel(41, 33)));

    mouse(bigMap()->BigMapIm, QEvent::MouseButtonPress, {99, 79}, Qt::RightButton, Qt::RightButton);
    // (99, 79) would give (90, 72). The view holds 18 by 15 cells, so the origin stops at 100 - 18
    // = 82 and 80 - 15 = 65.
    EXPECT_EQ(origin(), (ViewOrigin{82, 65}));
    // Closed at the end of the click: hidden under a held button, the window would leave the
    // button held for the main window, which then drops the pointer's moves.
    EXPECT_TRUE(bigMap()->isVisible());
    mouse(bigMap()->BigMapIm, QEvent::MouseButtonRelease, {99, 79}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(bigMap()->isVisible());
    EXPECT_NE(bigMap()->BigMapIm->canvas(), shownAtStart);
}

TEST_F(BigMapTest, ClicksNearTheEdgesNeverGiveOriginZero) {
    start(100, 80);
    bigMap()->show();
    bigMap()->BigMapImMouseDown(10, 8, Qt::LeftButton); // ViewCols div 2 + 1, ViewRows div 2 + 1
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    // 9 - 9 and 7 - 7 would both be 0, but map cells count from 1, so the origin stays at (1, 1).
    bigMap()->BigMapImMouseDown(9, 7, Qt::LeftButton);
    EXPECT_EQ(origin(), (ViewOrigin{1, 1}));
    // One cell past the limit on both axes: 83 and 66 are held at 82 and 65.
    bigMap()->BigMapImMouseDown(92, 73, Qt::LeftButton);
    EXPECT_EQ(origin(), (ViewOrigin{82, 65}));
    // Points off the picture are accepted too: 0 - 9 is raised to 1 and 200 - 7 is lowered to 65.
    bigMap()->BigMapImMouseDown(0, 200, Qt::MiddleButton);
    EXPECT_EQ(origin(), (ViewOrigin{1, 65}));
    bigMap()->BigMapImMouseUp();
    EXPECT_FALSE(bigMap()->isVisible());
}

TEST_F(BigMapTest, EnterAndTheCloseButtonClose) {
    start(100, 80);
    bigMap()->show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(bigMap(), &enter);
    EXPECT_FALSE(bigMap()->isVisible());
    bigMap()->show();
    bigMap()->SpeedButton1->click();
    EXPECT_FALSE(bigMap()->isVisible());
}

TEST_F(BigMapTest, OpeningItErasesTheMinimapFrameAndDrawsItAgainAtTheNewOrigin) {
    start(250, 180);
    window->SetView(100, 50);
    bool frameWasErased = false;
    // The first function opens the modal window and returns when it is closed, so the second does
    // its checks in between and has to end by closing it.
    test::whileModal(
        [this] { test::control<QAction>(*window, "N15")->trigger(); },
        [&] {
            // While the big map is open the minimap shows no frame.
            QImage shown = test::control<CanvasWidget>(*window, "SmMap")->canvas().copy();
            // Redraws the minimap on a blank canvas and compares: equal pictures mean that the one
            // on show had no frame. The saved picture is then put back for the redraws that
            // follow.
            test::control<CanvasWidget>(*window, "SmMap")->canvas().fill(QColor(240, 240, 240));
            window->smalmap();
            frameWasErased = test::control<CanvasWidget>(*window, "SmMap")->canvas() == shown;
            test::control<CanvasWidget>(*window, "SmMap")->canvas() = shown;
            bigMap()->BigMapImMouseDown(30, 170, Qt::LeftButton);
            // The later click decides the origin: 200 - 9 = 191 and 20 - 7 = 13.
            bigMap()->BigMapImMouseDown(200, 20, Qt::RightButton);
            bigMap()->BigMapImMouseUp();
        });
    EXPECT_TRUE(frameWasErased);
    EXPECT_EQ(origin(), (ViewOrigin{191, 13}));
    EXPECT_EQ(viewTile(0, 0), tileOf(191, 13));
    expectOneFrameAtTheOrigin();
}

} // namespace
} // namespace terravik::test
