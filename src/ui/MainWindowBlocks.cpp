/*
 * Builds the block commands of the editing menu and carries them out on the selection and the
 * system clipboard. Copy and cut encode the selected block together with a PNG picture of it,
 * while paste reads back only the project's own type. Cut and delete change the map and so redraw
 * it and announce the change; copy leaves it alone, and paste refreshes just the tool overlay. The
 * two checkable items write straight into the stored options that copy, cut and delete are then
 * given.
 */
#include "core/tools/BlockCodec.h"
#include "render/BlockPreview.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace terravik {

namespace {

constexpr char PictureMimeType[] = "image/png";

// The block under the project's own type, and its picture beside it for other programs.
QMimeData* clipboardEntry(const MapBlock& block, const ImageLists& lists) {
    // No parent and no delete here: the clipboard takes ownership in setMimeData.
    auto* entry = new QMimeData;
    const Bytes bytes = encodeBlock(block);
    entry->setData(BlockMimeType, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(bytes.size())));
    QByteArray png;
    // The buffer writes into png, so it must be open before the picture is saved and png must be
    // declared first to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    blockPicture(block, lists).save(&buffer, "PNG");
    entry->setData(PictureMimeType, png);
    return entry;
}

// The clipboard's block, if it holds an entry of the project's type.
std::optional<Bytes> clipboardBlock() {
    const QMimeData* entry = QGuiApplication::clipboard()->mimeData();
    // An empty clipboard or one filled by another program gives no block, even if it holds a
    // picture.
    if (!entry || !entry->hasFormat(BlockMimeType))
        return std::nullopt;
    const QByteArray data = entry->data(BlockMimeType);
    return Bytes(data.begin(), data.end());
}

} // namespace

void TMainWin::createBlockItems(QMenu* editing) {
    editing->setToolTipsVisible(true);
    auto item = [this, editing](const char* name, const QString& text, const QString& tip,
                                const QKeySequence& shortcut) {
        QAction* action = editing->addAction(text);
        action->setObjectName(name);
        action->setToolTip(tip);
        // The two checkable items pass an empty sequence and get no shortcut.
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The action also belongs to the window itself, so its shortcut does not depend on the
        // menu alone.
        addAction(action);
        return action;
    };
    editing->addSeparator();
    SelectAllItem = item("SelectAllItem", tr("Выделить &всё"), tr("Выделить всю карту (Ctrl+A)"),
                         QKeySequence("Ctrl+A"));
    CopyItem =
        item("CopyItem", tr("Коп&ировать"), tr("Копировать выделение в буфер обмена (Ctrl+Insert)"),
             QKeySequence("Ctrl+Insert"));
    CutItem =
        item("CutItem", tr("Выре&зать"), tr("Копировать выделение и очистить его (Shift+Delete)"),
             QKeySequence("Shift+Delete"));
    PasteItem = item("PasteItem", tr("Вст&авить"),
                     tr("Блок из буфера обмена идёт за указателем; щелчок ставит его, Esc отменяет "
                        "(Shift+Insert)"),
                     QKeySequence("Shift+Insert"));
    DeleteItem = item("DeleteItem", tr("Уда&лить"),
                      tr("Очистить выделение: вода или текущая местность, без городов и войск "
                         "(Delete)"),
                      QKeySequence(Qt::Key_Delete));
    editing->addSeparator();
    WithOccupantsItem =
        item("WithOccupantsItem", tr("Копировать с &городами и войсками"),
             tr("Копировать и вставлять блок вместе с городами и войсками на нём"), {});
    ClearToBrushItem = item("ClearToBrushItem", tr("Очищать &текущей местностью"),
                            tr("Удаление и перенос оставляют местность кисти, а не воду"), {});
    for (QAction* choice : {WithOccupantsItem, ClearToBrushItem})
        choice->setCheckable(true);
    // Set before the toggled signals are connected below, so that showing the saved choices does
    // not store them again.
    WithOccupantsItem->setChecked(m_options.blocks.withOccupants);
    ClearToBrushItem->setChecked(m_options.blocks.clearToBrush);

    connect(SelectAllItem, &QAction::triggered, this, &TMainWin::selectAll);
    connect(CopyItem, &QAction::triggered, this, &TMainWin::copyBlock);
    connect(CutItem, &QAction::triggered, this, &TMainWin::cutBlock);
    connect(PasteItem, &QAction::triggered, this, &TMainWin::pasteBlock);
    connect(DeleteItem, &QAction::triggered, this, &TMainWin::deleteBlock);
    // Listens to toggled and not triggered, so a change made from code through setChecked is
    // stored too.
    connect(WithOccupantsItem, &QAction::toggled, this, [this](bool on) {
        m_options.blocks.withOccupants = on;
        storeOptions();
    });
    connect(ClearToBrushItem, &QAction::toggled, this, [this](bool on) {
        m_options.blocks.clearToBrush = on;
        storeOptions();
    });
}

void TMainWin::refreshBlockItems() {
    // historyChanged calls this as well; until the items exist there is nothing to enable.
    // CopyItem answers for all three, which are made together.
    if (!CopyItem)
        return;
    const bool selected = m_tools.selection().has_value();
    // PasteItem is left out, since it depends on the clipboard and not on a selection.
    for (QAction* command : {CopyItem, CutItem, DeleteItem})
        command->setEnabled(selected);
}

void TMainWin::selectAll() {
    // The select tool is taken up before the selection is made, and only when another tool is in
    // hand, so a repeated Ctrl+A does not choose it anew.
    if (m_tools.tool() != Tool::Select)
        chooseTool(Tool::Select);
    m_tools.selectAll();
    refreshBlockItems();
    refreshToolOverlay();
}

void TMainWin::copyBlock() {
    // Without a block from the selection the clipboard keeps what it had.
    if (std::optional<MapBlock> block = copySelection(m_tools, m_session, m_options.blocks))
        QGuiApplication::clipboard()->setMimeData(clipboardEntry(*block, m_lists));
}

void TMainWin::cutBlock() {
    std::optional<MapBlock> block =
        cutSelection(m_actions, m_tools, m_prompts, m_options.blocks, currentBrush());
    // Nothing was cut, so neither the clipboard nor the picture is touched.
    if (!block)
        return;
    QGuiApplication::clipboard()->setMimeData(clipboardEntry(*block, m_lists));
    // The cells changed under the view: it is drawn first, then the problem list and the inspector
    // are brought up to date.
    FormPaint();
    scenarioChanged();
}

void TMainWin::pasteBlock() {
    const ViewState& view = m_session.View;
    // Where the pointer is over the view, else the view's top-left cell, until it moves there.
    QPoint pointer = Surface->mapFromGlobal(QCursor::pos());
    MapCell at = cellAt(pointer.x(), pointer.y()).value_or(MapCell{view.ViewX, view.ViewY});
    // A missing block is passed on as an empty optional, leaving the answer to pasteClipboard. On
    // success only the overlay is refreshed, because the block still follows the pointer and a
    // click is yet to place it.
    if (pasteClipboard(m_tools, m_session, clipboardBlock(), at, m_prompts))
        refreshToolOverlay(true);
}

void TMainWin::deleteBlock() {
    if (!clearSelection(m_actions, m_tools, m_prompts, m_options.blocks, currentBrush()))
        return;
    FormPaint();
    scenarioChanged();
}

} // namespace terravik
