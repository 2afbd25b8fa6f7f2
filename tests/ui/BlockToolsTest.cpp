/*
 * Exercises block selection, copying, pasting and moving, the drawing tools, the layer switches
 * and the history list, using mouse events on the map surface, keys and menu actions. SetUp puts
 * one city and one army on a 60 by 50 map and then takes that state as the opened one, so a test
 * begins with no undo steps and an unmodified scenario. Tests address cells by view column and row
 * through at(). While the view stands at the map's corner, view cell (2, 2) is map cell (3, 3).
 */
#include "core/map/CellCodes.h"
#include "core/tools/BlockCodec.h"
#include "support/TempFolder.h"
#include "support/WindowControls.h"
#include "ui/HistoryWindow.h"
#include "ui/NavigationFixture.h"

#include <QAction>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <map>

namespace terravik::test {
namespace {

class BlockToolsTest : public NavigationTest {
protected:
    // Belongs to the window; SetUp fills it in once the window exists.
    CanvasWidget* surface = nullptr;

    void SetUp() override {
        start(60, 50);
        // A city is kept in two places, the code in its cell and the record in the table, so both
        // are set.
        session->Map.SetCell(4, 4, codes::City);
        ASSERT_EQ(session->Cities.AddCity(4, 4, "Дозорный", 2, 30, 0), AddCityResult::Added);
        ASSERT_EQ(session->Armies.AddArmy(2, 3, 5, 5, 0, "Полк"), AddArmyResult::Added);
        // Has to follow the edits above, so that they count as part of the opened scenario and not
        // as changes to it.
        takeAsOpened();
        window->show();
        surface = control<CanvasWidget>(*window, "Surface");
    }
    // The pixel inside view cell (column, row).
    QPoint at(int column, int row) const {
        // Columns and rows count from 0 here. The 10 extra pixels move the point off the cell's
        // corner and into its inside.
        return {view().ViewLeft + view().cellEdge(column) + 10,
                view().ViewTop + view().cellEdge(row) + 10};
    }
    void send(QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // button is the one that caused the event, held the ones down after it: a release passes
        // the left button and then NoButton, a move the other way round.
        QMouseEvent event(type, QPointF(where), QPointF(surface->mapToGlobal(where)), button, held,
                          modifiers);
        QApplication::sendEvent(surface, &event);
    }
    // The halfway move lets the tool see the pointer travel before it arrives. With from equal to
    // to, the drag amounts to a click on one cell.
    void dragOnView(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    // The mnemonic's ampersand is taken out, so that the text can be compared as the user reads
    // it.
    QString undoText() const { return control<QAction>(*window, "UndoItem")->text().remove('&'); }
    EditHistory& history() { return window->editActions().history(); }
};

// Every item of every menu has a mnemonic of its own in that menu, and every item a new
// command added has a tooltip naming its key.
TEST_F(BlockToolsTest, TheMenusItemsKeepTheirMnemonicsApartAndTheNewOnesSayTheirKeys) {
    for (QAction* menuItem : window->menuBar()->actions()) {
        QMenu* menu = menuItem->menu();
        if (!menu)
            continue;
        std::map<QChar, QString> taken;
        for (QAction* item : menu->actions()) {
            // Text after a tab is the shortcut column, which holds no mnemonic.
            const QString text = item->text().section('\t', 0, 0);
            const int amp = text.indexOf('&');
            if (amp < 0 || amp + 1 >= text.size())
                continue;
            // Lower case, because a mnemonic works in either case and two items differing just in
            // that would clash.
            const QChar letter = text[amp + 1].toLower();
            // The streamed message is evaluated only on a failure, so looking up taken[letter]
            // there adds no empty entry for a free letter.
            EXPECT_FALSE(taken.count(letter))
                << menuItem->text().toStdString() << ": " << text.toStdString() << " and "
                << taken[letter].toStdString();
            taken[letter] = text;
        }
    }
    struct Command {
        const char* name;
        const char* shortcut; // as the menu shows it
        const char* tip;      // as the tooltip names it
    };
    const Command commands[] = {
        {"SelectAllItem", "Ctrl+A", "Ctrl+A"},    {"CopyItem", "Ctrl+Ins", "Ctrl+Insert"},
        {"CutItem", "Shift+Del", "Shift+Delete"}, {"PasteItem", "Shift+Ins", "Shift+Insert"},
        {"DeleteItem", "Del", "(Delete)"},        {"HistoryItem", "Ctrl+H", "Ctrl+H"},
    };
    for (const Command& command : commands) {
        QAction* item = control<QAction>(*window, command.name);
        ASSERT_NE(item, nullptr);
        // toString() gives short key names such as Ins and Del while the tooltips write them out,
        // hence the two separate columns.
        EXPECT_EQ(item->shortcut().toString(), command.shortcut) << command.name;
        EXPECT_TRUE(item->toolTip().contains(command.tip)) << item->toolTip().toStdString();
    }
    for (const char* tool : {"BrushTool", "SelectTool", "FillTool", "RectangleTool",
                             "FilledRectangleTool", "LineTool"})
        EXPECT_FALSE(control<QAction>(*window, tool)->toolTip().isEmpty()) << tool;
}

TEST_F(BlockToolsTest, ABlockGoesThroughTheClipboardAndFollowsThePointerUntilAClick) {
    type(Qt::Key_S, "s");
    EXPECT_TRUE(control<QAction>(*window, "SelectTool")->isChecked());
    // Copying stays disabled until there is a selection.
    EXPECT_FALSE(control<QAction>(*window, "CopyItem")->isEnabled());
    dragOnView(at(2, 2), at(5, 5)); // cells (3, 3) .. (6, 6), the city and the army on them
    ASSERT_EQ(window->tools().selection(), (CellRect{3, 3, 6, 6}));
    // Selecting is no edit and leaves no undo step.
    EXPECT_EQ(history().stepCount(), 0u);
    control<QAction>(*window, "CopyItem")->trigger();
    const QMimeData* entry = QGuiApplication::clipboard()->mimeData();
    // The clipboard entry carries the block itself for pasting and a picture of it for other
    // programs.
    ASSERT_TRUE(entry && entry->hasFormat(BlockMimeType) && entry->hasFormat("image/png"));

    control<QAction>(*window, "PasteItem")->trigger();
    ASSERT_TRUE(window->tools().pasting());
    // View cell (10, 8) is map cell (11, 9), where the block's top left corner goes. The city lies
    // one cell in from that corner and lands on (12, 10); the army lies two in and lands on (13,
    // 11).
    send(QEvent::MouseMove, at(10, 8), Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, at(10, 8), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(10, 8), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->tools().pasting());
    EXPECT_EQ(session->Cities.Count, 2);
    // The original city still has the name, so the copy gets a number after it.
    EXPECT_EQ(session->Cities.at(2).name(), "Дозорный 2");
    EXPECT_EQ(session->Map.GetBase(12, 10), codes::City);
    EXPECT_EQ(session->Armies.ArmyAt(13, 11), session->Armies.at(2).Id());
    EXPECT_EQ(undoText(), "Отменить: вставка блока");
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(BlockToolsTest, AnEntryThatIsNoBlockIsRefusedAndChangesNothing) {
    auto* garbage = new QMimeData;
    // The entry has the right MIME type but no readable block, so the refusal has to come from
    // decoding it. The plain text further down lacks the type altogether and is refused as well.
    garbage->setData(BlockMimeType, QByteArray("TRVKBLCK not quite a block"));
    // The clipboard takes ownership of the object, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(garbage);
    // Errors reported earlier may already be in the list, so the test counts from here.
    const std::size_t before = prompts.errors.size();
    control<QAction>(*window, "PasteItem")->trigger();
    ASSERT_EQ(prompts.errors.size(), before + 1);
    EXPECT_NE(prompts.errors.back().find("Буфер обмена не содержит блока карты"),
              std::string::npos);
    EXPECT_FALSE(window->tools().pasting());
    QGuiApplication::clipboard()->setText("просто текст");
    control<QAction>(*window, "PasteItem")->trigger();
    EXPECT_EQ(prompts.errors.size(), before + 2);
    EXPECT_EQ(history().stepCount(), 0u);
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(BlockToolsTest, DraggingTheSelectionMovesItAndEscClearsIt) {
    window->chooseTool(Tool::Select);
    dragOnView(at(2, 2), at(5, 5));
    // A drag that starts inside the selection moves it. From view column 3 to 8 is five cells, so
    // the city goes from X 4 to 9 and the selection from columns 3..6 to 8..11.
    dragOnView(at(3, 3), at(8, 3)); // five columns to the right
    EXPECT_EQ(undoText(), "Отменить: перемещение блока");
    EXPECT_EQ(session->Cities.at(1).X, 9);
    EXPECT_EQ(window->tools().selection(), (CellRect{8, 3, 11, 6}));
    type(Qt::Key_Escape, "");
    EXPECT_EQ(window->tools().selection(), std::nullopt);
    EXPECT_FALSE(control<QAction>(*window, "DeleteItem")->isEnabled());
}

TEST_F(BlockToolsTest, ShiftClickDrawsALineAndCtrlClickPicksTheBrush) {
    control<QListWidget>(*window, "LB1")->setCurrentRow(3); // forest
    // The plain click paints map cell (2, 8) and leaves it as the start of the line; the Shift
    // click then draws from there to (7, 8). That makes two undo steps.
    send(QEvent::MouseButtonPress, at(1, 7), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(1, 7), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, at(6, 7), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, at(6, 7), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    for (int x = 2; x <= 7; ++x)
        EXPECT_TRUE(codes::ForestClass.contains(session->Map.GetBase(x, 8))) << x;
    EXPECT_EQ(undoText(), "Отменить: линия");
    EXPECT_EQ(history().stepCount(), 2u);

    session->Map.SetCell(20, 20, codes::Desert);
    // Clears the two steps made above, so that the count of 0 at the end speaks for the pick
    // alone.
    takeAsOpened();
    // With the origin at (15, 15), view cell (5, 5) is the desert cell (20, 20). Desert is row 2
    // of the terrain list.
    window->SetView(15, 15);
    send(QEvent::MouseButtonPress, at(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, at(5, 5), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(control<QListWidget>(*window, "LB1")->currentRow(), 2);
    EXPECT_EQ(history().stepCount(), 0u) << "a pick changes nothing";
}

TEST_F(BlockToolsTest, HiddenLayersChangeTheDrawingOnlyAndTheChoicesAreKept) {
    TempFolder config;
    const QString file = QString::fromStdString(config.file("options.ini").string());
    // The options go to a file in a temporary folder, which the test reads back at the end.
    window->keepOptionsIn(file);
    // The army's cell (5, 5), as the view shows it.
    auto armyCell = [&] {
        // Taking off the 10 pixels that at() adds gives the cell's corner, and CellPx its full
        // size.
        return surface->canvas().copy(
            QRect(at(4, 4) - QPoint(10, 10), QSize(view().CellPx, view().CellPx)));
    };
    const QImage withArmy = armyCell();
    control<QAction>(*window, "ShowArmies")->trigger();
    EXPECT_NE(armyCell(), withArmy);
    type(Qt::Key_F9, "");
    EXPECT_FALSE(control<QAction>(*window, "ShowGrid")->isChecked());
    EXPECT_FALSE(session->View.GridOn);
    // What the view shows is no part of the scenario, so it leaves no undo step and no modified
    // mark.
    EXPECT_EQ(history().stepCount(), 0u);
    EXPECT_FALSE(session->Scn.Modified);

    // Read while the window is still open, so the choices must have been written when they were
    // made.
    EditorOptions read = readEditorOptions(file);
    EXPECT_FALSE(read.layers.armies);
    EXPECT_FALSE(read.gridOn);
    EXPECT_TRUE(read.layers.rivers && read.layers.roads && read.layers.cities);
}

TEST_F(BlockToolsTest, TheHistoryWindowGoesToTheStepClicked) {
    window->chooseTool(Tool::FilledRectangle);
    dragOnView(at(1, 1), at(3, 3));
    window->chooseTool(Tool::Fill);
    dragOnView(at(8, 8), at(8, 8));
    control<QAction>(*window, "HistoryItem")->trigger();
    auto* list = control<QListWidget>(*window, "HistoryList");
    ASSERT_NE(list, nullptr);
    // Row 0 stands for the opened state and the two edits follow it, so a row's index equals the
    // history position it leads to.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "прямоугольник");
    EXPECT_EQ(list->item(2)->text(), "заливка");
    EXPECT_EQ(list->currentRow(), 2);
    // Emitting the signal stands in for a mouse click on the row. Row 0 undoes both edits, after
    // which the undo item names no step.
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(history().position(), 0u);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(undoText(), "Отменить");
}

} // namespace
} // namespace terravik::test
