/*
 * Puts the drawing tools into the menu and passes the mouse on the surface to m_tools. toolPress
 * starts a gesture, toolMove follows it, toolRelease applies it to the map and cancelTool drops
 * it; after each the overlay is refreshed to show the shape or selection. toolPress tells its
 * caller whether the press was taken, and one it refuses goes to the ordinary brush stroke. Until
 * connectTools has made the overlay, refreshToolOverlay does nothing.
 */
#include "core/common/InterfaceText.h"
#include "core/map/CellCodes.h"
#include "core/tools/BrushPick.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/ViewOverlay.h"
#include "ui/ViewStatusBar.h"

#include <QAction>
#include <QActionGroup>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>

namespace terravik {

namespace {

// The texts are untranslated source strings; createToolItems passes them through tr when it builds
// the menu.
struct ToolItem {
    Tool tool;
    const char* name;    // the objectName
    const char* text;    // with its mnemonic
    const char* purpose; // the tooltip after the tool's name and key
};

// The order is that of the menu and must match the members array in createToolItems.
// QT_TRANSLATE_NOOP only marks a text for the translation tools, and its context has to be the
// class whose tr looks it up.
constexpr ToolItem ToolItems[] = {
    {Tool::Brush, "BrushTool", QT_TRANSLATE_NOOP("terravik::TMainWin", "&Кисть"),
     QT_TRANSLATE_NOOP(
         "terravik::TMainWin",
         "нажатие рисует кистью, Shift+щелчок — линию от последней закрашенной клетки")},
    {Tool::Select, "SelectTool", QT_TRANSLATE_NOOP("terravik::TMainWin", "&Выделение"),
     QT_TRANSLATE_NOOP(
         "terravik::TMainWin",
         "протяните прямоугольник; с Shift — добавить к выделению; выделение перетаскивается "
         "целиком; Esc снимает его")},
    {Tool::Fill, "FillTool", QT_TRANSLATE_NOOP("terravik::TMainWin", "&Заливка"),
     QT_TRANSLATE_NOOP("terravik::TMainWin", "щелчок заливает кистью область одной местности")},
    {Tool::Rectangle, "RectangleTool", QT_TRANSLATE_NOOP("terravik::TMainWin", "&Прямоугольник"),
     QT_TRANSLATE_NOOP("terravik::TMainWin", "протяните: кисть по краю прямоугольника")},
    {Tool::FilledRectangle, "FilledRectangleTool",
     QT_TRANSLATE_NOOP("terravik::TMainWin", "Закрашенный п&рямоугольник"),
     QT_TRANSLATE_NOOP("terravik::TMainWin", "протяните: кисть по всем клеткам прямоугольника")},
    {Tool::Line, "LineTool", QT_TRANSLATE_NOOP("terravik::TMainWin", "&Линия"),
     QT_TRANSLATE_NOOP("terravik::TMainWin", "протяните: линия кистью")},
};

// What a shape being drawn is shown in: the colour of the brush's terrain on the minimap, blue
// for a river, brown for a road.
QColor shapeColour(const Brush& brush) {
    if (brush.entry == RiverBrushEntry)
        return QColor(0, 200, 255);
    if (brush.entry == RoadBrushEntry)
        return QColor(150, 100, 50);
    // Tested before the index below: the entry is -1 when no row of the brush list is selected,
    // and the unsigned cast would turn that into a huge index.
    if (brush.entry < 0 || brush.entry >= BrushEntryCount)
        return Qt::white;
    return QColor::fromRgb(colourOfCode(std::uint8_t(BrushCodes[std::size_t(brush.entry)])));
}

} // namespace

void TMainWin::createToolMenus(QMenu* editing) {
    // Block items go into the existing Edit menu; the two new menus then stand in the bar in the
    // order they are added here.
    createBlockItems(editing);
    ViewMenu = menuBar()->addMenu(tr("Ви&д"));
    ViewMenu->setObjectName("ViewMenu");
    createViewMenu(ViewMenu);
    ToolsMenu = menuBar()->addMenu(tr("&Инструменты"));
    ToolsMenu->setObjectName("ToolsMenu");
    createToolItems(ToolsMenu);
}

void TMainWin::createToolItems(QMenu* tools) {
    tools->setToolTipsVisible(true);
    // An action group is exclusive unless told otherwise, so checking one tool unchecks the one
    // before.
    auto* group = new QActionGroup(this);
    // Paired with ToolItems by index: row 2 is Fill, so its action is stored in FillTool. A tool
    // added to one list needs the same place in the other.
    QAction** const members[] = {&BrushTool,     &SelectTool,          &FillTool,
                                 &RectangleTool, &FilledRectangleTool, &LineTool};
    for (std::size_t i = 0; i < std::size(ToolItems); ++i) {
        const ToolItem& item = ToolItems[i];
        const QChar key(char16_t(toolKey(item.tool)));
        // The key is the character typed, as the brush keys are: shown, not a shortcut.
        QAction* action = tools->addAction(tr(item.text) + '\t' + key);
        action->setObjectName(item.name);
        action->setCheckable(true);
        action->setToolTip(qt(interfaceText("core", toolName(item.tool).data())) + " (" + key +
                           "): " + tr(item.purpose));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, tool = item.tool] { chooseTool(tool); });
        // chooseTool finds the item of a tool by this number.
        action->setData(int(item.tool));
        *members[i] = action;
    }
    tools->addSeparator();
    // How a pick from the map is made, where the tools are listed.
    QAction* pick = tools->addAction(tr("Ctrl+щелчок по карте: кисть с клетки"));
    pick->setToolTip(
        tr("Ctrl и щелчок по клетке карты берут в кисть то, что на ней сверху: дорогу, реку "
           "или местность"));
    // A line to read, not a command. It is not checkable either, so chooseTool passes over it,
    // though its empty data would read as 0.
    pick->setEnabled(false);
    // Sets the mark alone: setChecked does not emit triggered, so chooseTool is not run.
    BrushTool->setChecked(true);
}

void TMainWin::connectTools() {
    // Made before the connections below, whose handlers refresh it. It works on the surface,
    // session and image lists it is given.
    m_overlay = std::make_unique<ViewOverlay>(*Surface, m_session, m_lists);
    Surface->setOverlay([this](QPainter& painter, const QRect&) { m_overlay->paint(painter); });
    connect(Surface, &CanvasWidget::mouseMoved, this, [this](QMouseEvent* event) {
        QPoint at = event->position().toPoint();
        toolMove(at.x(), at.y());
    });
    // Every release comes here as well as to BMapMouseUp; each returns early unless a gesture of
    // its own is under way.
    connect(Surface, &CanvasWidget::mouseReleased, this, [this](QMouseEvent*) { toolRelease(); });
    connect(Surface, &CanvasWidget::mouseLeft, this, [this] {
        m_tools.leave();
        refreshToolOverlay();
    });
    refreshBlockItems();
}

// Sets the menu mark itself, so the menu is right also when the call does not come from a click on
// the item.
void TMainWin::chooseTool(Tool tool) {
    m_tools.choose(tool);
    for (QAction* item : ToolsMenu->actions())
        if (item->isCheckable() && item->data().toInt() == int(tool))
            item->setChecked(true); // the group unchecks the others
    Surface->setCursor(tool == Tool::Brush ? Qt::ArrowCursor : Qt::CrossCursor);
    refreshToolOverlay(true);
}

// Adds the column and row within the view to the view's origin: with ViewX 11 and column 3 the map
// column is 14. Empty outside the view area.
std::optional<MapCell> TMainWin::cellAt(int x, int y) const {
    const ViewState& view = m_session.View;
    if (!view.inViewArea(x, y))
        return std::nullopt;
    return MapCell{view.ViewX + view.columnAt(x), view.ViewY + view.rowAt(y)};
}

// True means the press is used up and the brush stroke must not see it. Presses off the view,
// without the left button or while map input is off are refused and left to BMapMouseDown.
bool TMainWin::toolPress(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::optional<MapCell> cell = cellAt(x, y);
    if (!cell || !buttons.testFlag(Qt::LeftButton) || !m_session.MapInputOn)
        return false;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        pickBrushAt(x, y);
        // Taken even when no brush could be picked, so a click with Ctrl held does not paint.
        return true;
    }
    if (!m_tools.press(*cell, modifiers.testFlag(Qt::ShiftModifier), currentBrush()))
        return false;
    refreshToolOverlay();
    return true;
}

void TMainWin::toolMove(int x, int y) {
    const ViewState& view = m_session.View;
    // A gesture follows the pointer past the view's edge to the edge's cell.
    if (m_tools.dragging()) {
        // The last pixel inside is one less than left plus width: with ViewLeft 10 and a width of
        // 640, an x of 700 becomes 649. The clamped point is then in the view, so a drag does not
        // end in leave.
        x = std::clamp(x, view.ViewLeft, view.ViewLeft + view.viewWidthPx() - 1);
        y = std::clamp(y, view.ViewTop, view.ViewTop + view.viewHeightPx() - 1);
    }
    if (std::optional<MapCell> cell = cellAt(x, y))
        m_tools.moveTo(*cell);
    else
        m_tools.leave();
    refreshToolOverlay();
}

void TMainWin::toolRelease() {
    if (!m_tools.dragging())
        return;
    // Read once, so the shape and the ground it clears are worked out from the same brush.
    const Brush brush = currentBrush();
    Status done = m_tools.release(brush, clearingGround(m_options.blocks, brush));
    drawxy(m_session.View.ViewX, m_session.View.ViewY);
    smalmap();
    smxor();
    refreshBlockItems();
    // Shown after the redraws, so the map behind the box is already up to date. The steps around
    // it run after a failure too.
    if (!done)
        m_prompts.showError(done.message());
    scenarioChanged();
}

// Does nothing off the view or when the cell gives no brush entry; the brush then stays as it was.
void TMainWin::pickBrushAt(int x, int y) {
    std::optional<MapCell> cell = cellAt(x, y);
    if (!cell)
        return;
    std::optional<int> entry = pickedBrushEntry(m_session.Map, *cell, m_session.View.Layers);
    if (!entry)
        return;
    showBrushList(BrushList::Terrain);
    LB1->setCurrentRow(*entry);
    showChosenBrush();
    // The overlay's colour and shape depend on the brush, which has just changed.
    refreshToolOverlay();
}

void TMainWin::cancelTool() {
    // False when there was nothing to cancel, and then no redraw is needed.
    if (m_tools.cancel()) {
        refreshToolOverlay(true);
        refreshBlockItems();
    }
}

// Hands the overlay the current shape and its colour, and the status bar the size of the
// selection. viewRedrawn is passed on to the overlay; it is given as true when a tool is chosen or
// cancelled.
void TMainWin::refreshToolOverlay(bool viewRedrawn) {
    if (!m_overlay)
        return;
    const Brush brush = currentBrush();
    m_overlay->show(m_tools.overlay(brush), shapeColour(brush), viewRedrawn);
    // The status bar may not exist yet. Without a selection it is given an empty size, so an old
    // one does not stay on show.
    if (ViewStatus) {
        const auto& selection = m_tools.selection();
        ViewStatus->showSelectionSize(
            selection ? std::optional<QSize>(QSize(selection->width(), selection->height()))
                      : std::nullopt);
    }
}

} // namespace terravik
