/*
 * Builds the whole main window over a small data folder written for the test, then checks its
 * first layout, its lists and menus, when its child windows come into being, and the pixels it
 * draws. The fixture's start writes the data and the sheets, runs the core startup, loads the
 * image lists and only then makes the window, since each step uses what the earlier ones left.
 * Questions and errors go to scripted prompts, which the tests fill with answers or read back.
 * Modal dialogs are closed by a timer queued before the action that opens them.
 */
#include "ui/MainWindow.h"

#include "core/flows/Startup.h"
#include "core/text/Cp1251.h"
#include "support/DataFolder.h"
#include "support/FirstStartLayout.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSheets.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/FittedList.h"
#include "ui/PlayersDialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace terravik {
namespace {

QRect qrect(const PixelRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

class MainWindowTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    // Declared last so that it is destroyed first, before the lists, prompts and session it was
    // built with.
    std::unique_ptr<TMainWin> window;

    // The screen width decides which video mode the startup lays out. The files must be on disk
    // before runCoreStartup, and the image lists are dereferenced unchecked, so the sheets have to
    // be there too. A failed startup returns from here before the window is made.
    void start(int screenWidth) {
        test::writeMinimalDataFolder(folder);
        test::writeTestSheets(folder.path());
        ASSERT_TRUE(runCoreStartup(*session, folder.path(), screenWidth).ok());
        lists = *loadImageLists(*session);
        window = std::make_unique<TMainWin>(*session, lists, prompts);
    }
};

// The first start lays the window out as designed, in both modes, and showing the window at
// its design size moves nothing.
TEST_F(MainWindowTest, TheFirstStartLaysOutEachModeAsDesigned) {
    for (const test::FirstStartLayout& design : test::FirstStartLayouts) {
        SCOPED_TRACE(design.name);
        session = std::make_unique<Session>();
        start(design.screenWidth);
        EXPECT_EQ(window->size(), QSize(812, 559));
        // The first pass checks the window as constructed. The show, resize and event processing
        // at its end then let Qt lay the window out, and the second pass repeats the same checks
        // on the result.
        for (const char* when : {"made", "shown"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(session->View.ViewCols, design.viewCols);
            EXPECT_EQ(session->View.ViewRows, design.viewRows);
            EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->geometry(),
                      qrect(design.minimap));
            EXPECT_EQ(test::control<QFrame>(*window, "Panel1")->pos(),
                      QPoint(design.panelLeft, design.panelTop));
            EXPECT_EQ(test::control<QScrollBar>(*window, "SB2")->geometry(),
                      qrect(design.verticalBar));
            EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->geometry(),
                      qrect(design.horizontalBar));
            EXPECT_EQ(test::control<QToolButton>(*window, "SpeedButton7")->geometry(),
                      qrect(design.exportButton));
            // Compares two booleans, so both directions are covered: if modeItem is "Video800",
            // that item must be checked and "Video640" must not be.
            for (const char* item : {"Video800", "Video640"})
                EXPECT_EQ(test::control<QAction>(*window, item)->isChecked(),
                          std::string_view(item) == design.modeItem)
                    << item;
            window->show();
            window->resize(812, 559);
            QApplication::processEvents();
        }
    }
}

TEST_F(MainWindowTest, TheFirstStartShowsTheTerrainBrushesInThePanel) {
    start(1024);
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->geometry(), QRect(0, 88, 105, 177));
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->count(), 9);
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->item(0)->text(), "Вода           W");
    // Row 0 is water, so the brush chosen at the start is the second entry.
    EXPECT_EQ(test::control<QListWidget>(*window, "LB1")->currentRow(), 1);
    EXPECT_EQ(test::control<QListWidget>(*window, "UnitBox")->count(), 2);
    // The army list is already filled but put away. The window is not shown in this test, so
    // isVisible would be false for every control in it; isHidden asks about the list's own state.
    EXPECT_TRUE(test::control<QListWidget>(*window, "UnitBox")->isHidden());
    EXPECT_EQ(test::control<QPushButton>(*window, "MaUn")->text(), "Войска");
    EXPECT_EQ(test::control<QScrollBar>(*window, "SB1")->toolTip(),
              "Скрол-бар собственно (лево-право)");
}

TEST_F(MainWindowTest, MenusCarryTheirShortcutsAndOnlyTheVideoMenuIsDisabled) {
    start(1024);
    EXPECT_EQ(test::control<QAction>(*window, "N1")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(test::control<QAction>(*window, "N5")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(test::control<QAction>(*window, "N12")->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_TRUE(test::control<QAction>(*window, "N16")->shortcut().isEmpty());
    EXPECT_FALSE(test::control<QMenu>(*window, "VideoMenu")->isEnabled());
}

// "Расы" is open on purpose: its item is the one way to the players dialog.
TEST_F(MainWindowTest, TheRacesMenuOpensThePlayersDialog) {
    start(1024);
    window->show();
    ASSERT_TRUE(test::control<QMenu>(*window, "RacesMenu")->isEnabled());
    ASSERT_TRUE(test::control<QAction>(*window, "N14")->isEnabled());
    QWidget* shown = nullptr;
    // Queued before the trigger because trigger does not return while the dialog is open. The
    // dialog's own event loop runs the timer, which notes the active modal widget and rejects it;
    // without that the test would wait forever.
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
    });
    test::control<QAction>(*window, "N14")->trigger();
    EXPECT_EQ(shown, static_cast<QWidget*>(test::control<TchRaceform>(*window, "chRaceform")));
}

// The dialogs and windows are made when first used, not before the first paint; each is made
// once, and found by its name from then on.
TEST_F(MainWindowTest, MakesItsWindowsWhenFirstUsed) {
    test::KeepWorkingDirectory keepDirectory;
    std::filesystem::current_path(folder.path()); // race.nm is read where the editor stands
    // Has to be written before start: with the names readable, the city dialog and the city list
    // are not made at startup, which the checks below rely on.
    folder.write("race.nm", encodeCp1251("Северяне\r\nГорцы\r\n"));
    start(1024);
    window->show();
    const char* windows[] = {"FormBigmap", "Newscn",      "f_us",        "Brus",
                             "PTown",      "FindCityDlg", "ListOCity",   "chRaceform",
                             "UForm",      "Ued",         "ProblemsWin", "CellInspector"};
    // Uses findChild, which only looks. test::control is expected to yield each of these windows
    // on request, as the last loop shows, so it could not prove that one is absent.
    for (const char* name : windows)
        EXPECT_EQ(window->findChild<QWidget*>(name), nullptr) << name;

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    test::control<QAction>(*window, "N14")->trigger();
    auto* players = window->findChild<TchRaceform*>("chRaceform");
    ASSERT_NE(players, nullptr);
    // The players dialog hands its names to the city dialog and the city list.
    EXPECT_NE(window->findChild<QWidget*>("PTown"), nullptr);
    EXPECT_NE(window->findChild<QWidget*>("ListOCity"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("Newscn"), nullptr);

    // The first timer fired once and is spent, so the second opening needs its own.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    test::control<QAction>(*window, "N14")->trigger();
    // One dialog in the tree and the same pointer as before together show that the second use took
    // the existing dialog, not a replacement under the same name.
    EXPECT_EQ(window->findChildren<TchRaceform*>().size(), 1);
    EXPECT_EQ(test::control<TchRaceform>(*window, "chRaceform"), players);
    for (const char* name : windows)
        EXPECT_NE(test::control<QWidget>(*window, name), nullptr) << name;
}

// Without race.nm the city dialog and the city list are made at start, and say so there.
TEST_F(MainWindowTest, WithoutRaceNamesTheCityWindowsSaySoAtStart) {
    test::KeepWorkingDirectory keepDirectory;
    // race.nm is looked up in the working directory, so standing in the test's folder, which has
    // no such file, fixes the outcome wherever the tests are run from.
    std::filesystem::current_path(folder.path());
    start(1024);
    EXPECT_NE(window->findChild<QWidget*>("PTown"), nullptr);
    EXPECT_NE(window->findChild<QWidget*>("ListOCity"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("chRaceform"), nullptr);
    // Asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(prompts.errors.size(), 2u);
    EXPECT_NE(prompts.errors[0].find("race.nm"), std::string::npos) << prompts.errors[0];
}

TEST_F(MainWindowTest, TheArmyKindListShowsWholeNamesWithoutASideScrollBar) {
    // Spells out the steps of start because Army.nm has to be written after the minimal data
    // folder and before runCoreStartup reads it.
    test::writeMinimalDataFolder(folder);
    test::writeTestSheets(folder.path());
    std::string kinds;
    for (const char* kind : {"Пехота", "Артиллерия", "ПВО", "Танки", "Истребитель",
                             "Бомбардировщик", "Подводная лодка", "Транспорт", "Плавбаза",
                             "Тральщик", "Эсминец", "Крейсер", "Линкор", "Сапёры", "Десантники"})
        kinds += std::string(kind) + "\r\n";
    folder.write("Army.nm", encodeCp1251(kinds));
    ASSERT_TRUE(runCoreStartup(*session, folder.path(), 1024).ok());
    lists = *loadImageLists(*session);
    window = std::make_unique<TMainWin>(*session, lists, prompts);
    window->show();
    // Brings up the army list in the same rectangle the terrain list has at the first start.
    window->switchArmyMode();

    QListWidget& units = *test::control<QListWidget>(*window, "UnitBox");
    EXPECT_EQ(units.geometry(), QRect(0, 88, 105, 177));
    EXPECT_EQ(units.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QFontMetrics metrics(units.font());
    // With the side scroll bar switched off, a name that is too wide would be cut with no way to
    // reach the rest. Each name is therefore measured in the list's current font against the room
    // the list leaves for text.
    for (int i = 0; i < units.count(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(units.item(i)->text()), roomForItemText(units))
            << units.item(i)->text().toStdString();
    // Sets a floor, so the names may not be made to fit by shrinking the font until it is
    // unreadable.
    EXPECT_GE(units.font().pointSizeF(), 6.0);
}

TEST_F(MainWindowTest, DrawsTheViewOnTheSurfaceAtItsCorner) {
    start(1024);
    // Paints straight into the canvas, so the pixels can be read without showing the window.
    window->FormPaint();
    const QImage& surface = test::control<CanvasWidget>(*window, "Surface")->canvas();
    EXPECT_EQ(surface.pixel(10, 16), qRgb(0, 0, 0));                                     // grid
    // Fifteen pixels in from the view's corner lies near the middle of the first 29-pixel cell,
    // clear of the grid lines.
    EXPECT_EQ(surface.pixel(10 + 15, 16 + 15), test::tileColour(test::TerrainSheet, 0)); // water
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas().pixel(50, 50),
              qRgb(0, 0, 255));
}

TEST_F(MainWindowTest, TheMinimapFrameIsDrawnInExclusiveOr) {
    start(1024);
    window->smalmap();
    // A deep copy of the minimap without its frame, which later drawing on the canvas cannot
    // change.
    QImage clean = test::control<CanvasWidget>(*window, "SmMap")->canvas().copy();
    window->smxor();
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas().pixel(1, 1),
              qRgb(255, 255, 0)); // white XOR blue
    // The frame's opposite corner: the view is 19 cells by 16 and the minimap gives a cell one
    // pixel, so a frame starting at (1, 1) ends at (19, 16).
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas().pixel(19, 16),
              qRgb(255, 255, 0));
    // A point inside the frame keeps the map's blue, so only the outline is drawn.
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas().pixel(10, 10),
              qRgb(0, 0, 255));
    // Applying the same exclusive-or twice restores each pixel, so a second call takes the frame
    // away and the picture must equal the clean copy exactly.
    window->smxor();
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmMap")->canvas(), clean);
}

TEST_F(MainWindowTest, TheBrushPictureShowsTheChosenEntry) {
    start(1024);
    window->showChosenBrush();
    // The list starts on row 1, so the picture has to show terrain tile 1.
    EXPECT_EQ(test::control<CanvasWidget>(*window, "SmIcon")->canvas().pixel(5, 5),
              test::tileColour(test::TerrainSheet, 1));
}

TEST_F(MainWindowTest, ClosingAsksAreYouSure) {
    start(1024);
    window->show();
    // A refusal makes close() return false and leaves the window open, which is why the same
    // window can be closed again with the next answer. The two recorded questions show that each
    // attempt asked once.
    prompts.answers = {Answer::No};
    EXPECT_FALSE(window->close());
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.questions, (std::vector<std::string>{"Вы уверены?", "Вы уверены?"}));
}

} // namespace
} // namespace terravik
