#include "ToolPictures.h"

#include "WindowCamera.h"
#include "ui/MainWindow.h"
#include "ui/NamedControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace terravik {

namespace {

// The pixel in the middle of map cell (x, y), which is in view.
QPoint pixelOf(const TMainWin& window, int x, int y) {
    const ViewState& view = window.session().View;
    return {view.ViewLeft + view.cellEdge(x - view.ViewX) + view.CellPx / 2,
            view.ViewTop + view.cellEdge(y - view.ViewY) + view.CellPx / 2};
}

void press(TMainWin& window, QPoint at) {
    window.toolPress(at.x(), at.y(), Qt::LeftButton, Qt::NoModifier);
}

// "Инструменты" open with a tool's tooltip-worthy list, as a map maker first meets it.
void takeToolsMenu(TMainWin& window, WindowCamera& camera) {
    auto* tools = namedControl<QMenu>(window, "ToolsMenu");
    QMenuBar* bar = window.menuBar();
    tools->popup(bar->mapToGlobal(bar->actionGeometry(tools->menuAction()).bottomLeft()));
    tools->setActiveAction(namedControl<QAction>(window, "SelectTool"));
    camera.shootMenus("tools-menu.png", window, {tools});
    tools->hide();
}

} // namespace

void takeToolPictures(TMainWin& window, WindowCamera& camera) {
    const Session& session = window.session();
    const TCityRec& city = session.Cities.at(1);
    const ViewState& view = session.View;
    window.SetView(city.X - view.ViewCols / 2, city.Y - view.ViewRows / 2);
    takeToolsMenu(window, camera);

    // A selection around the city, drawn and not yet let go: its size shows beside it.
    window.chooseTool(Tool::Select);
    press(window, pixelOf(window, city.X - 2, city.Y - 2));
    QPoint corner = pixelOf(window, city.X + 3, city.Y + 2);
    window.toolMove(corner.x(), corner.y());
    camera.shoot("tools-selection.png", window);
    window.toolRelease();

    // Its copy follows the pointer, seen through, until a press places it.
    window.copyBlock();
    window.pasteBlock();
    QPoint target = pixelOf(window, view.ViewX + view.ViewCols - 7, view.ViewY + view.ViewRows - 6);
    window.toolMove(target.x(), target.y());
    camera.shoot("tools-paste.png", window);
    press(window, target);
    window.toolRelease();

    // A few steps, and the history window that lists them.
    window.chooseTool(Tool::FilledRectangle);
    QPoint from = pixelOf(window, view.ViewX + 1, view.ViewY + view.ViewRows - 3);
    QPoint to = pixelOf(window, view.ViewX + 4, view.ViewY + view.ViewRows - 1);
    press(window, from);
    window.toolMove(to.x(), to.y());
    window.toolRelease();
    window.chooseTool(Tool::Line);
    press(window, to);
    window.toolMove(target.x(), target.y());
    window.toolRelease();
    window.chooseTool(Tool::Brush);
    namedControl<QAction>(window, "HistoryItem")->trigger();
    if (auto* history = namedControl<QWidget>(window, "HistoryWin"))
        camera.shoot("history.png", *history);
    while (window.editActions().history().undo()) {
    }
}

} // namespace terravik
