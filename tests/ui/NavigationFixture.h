#pragma once

#include "core/flows/Startup.h"
#include "support/DataFolder.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSheets.h"
#include "support/WindowControls.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

namespace terravik::test {

// A main window over a map of a chosen size whose cells carry distinct ground codes, so
// that one pixel of the view tells which cell is drawn there.
class NavigationTest : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    std::unique_ptr<TMainWin> window;

    static std::uint8_t codeAt(int x, int y) { return std::uint8_t((x + 3 * y) % 100); }

    void start(int mapW, int mapH, int screenWidth = 1024) {
        writeMinimalDataFolder(folder);
        writeTestSheets(folder.path());
        ASSERT_TRUE(runCoreStartup(*session, folder.path(), screenWidth).ok());
        session->Scn.MapW = mapW;
        session->Scn.MapH = mapH;
        session->Map.NewMap(mapW, mapH, 0, session->Scn.mapSize());
        for (int x = 1; x <= mapW; ++x)
            for (int y = 1; y <= mapH; ++y)
                session->Map.Base[TMapGrid::cellIndex(x, y)] = codeAt(x, y);
        session->Map.RebuildPreviews(session->Scn.mapSize());
        lists = *loadImageLists(*session);
        window = std::make_unique<TMainWin>(*session, lists, prompts);
        window->FormPaint();
    }

    // What a test arranged by hand since the window was made counts as the scenario opened, so
    // that the next step does not take it for a change made behind the history's back.
    void takeAsOpened() { window->editActions().history().startAfresh(); }

    const ViewState& view() const { return session->View; }
    ViewOrigin origin() const { return {view().ViewX, view().ViewY}; }

    // The colour of the tile drawn in view column i, row j (away from the grid lines).
    QRgb viewTile(int i, int j) const {
        return test::control<CanvasWidget>(*window, "Surface")
            ->canvas()
            .pixel(view().ViewLeft + i * view().CellPx + 15,
                   view().ViewTop + j * view().CellPx + 15);
    }
    static QRgb tileOf(int x, int y) { return tileColour(TerrainSheet, codeAt(x, y)); }

    // The minimap must show its picture with exactly one frame, at the current origin: the
    // same as a clean paint area given the picture and one frame.
    void expectOneFrameAtTheOrigin() {
        QImage shown = test::control<CanvasWidget>(*window, "SmMap")->canvas().copy();
        test::control<CanvasWidget>(*window, "SmMap")->canvas().fill(QColor(240, 240, 240));
        window->smalmap();
        window->smxor();
        EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas(), shown)
            << "origin " << view().ViewX << "," << view().ViewY;
        test::control<CanvasWidget>(*window, "SmMap")->canvas() = shown;
    }

    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void moveOnView(QPoint at, Qt::MouseButtons held) {
        mouse(test::control<CanvasWidget>(*window, "Surface"), QEvent::MouseMove, at, Qt::NoButton,
              held);
    }

    // A key press as the window delivers it: to the focused control, or to the window.
    QWidget* keyTarget() const {
        return window->focusWidget() ? window->focusWidget() : window.get();
    }
    void type(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(keyTarget(), &press);
    }
};

} // namespace terravik::test
