/*
 * Fills the View menu and keeps the session's layers, the menu's check marks and the options file
 * in step. Menu clicks and options read from a file both go through showLayers, which writes the
 * file and redraws only when something changed. It sets the marks of the five layer items, so
 * createViewMenu must run before keepOptionsIn. The history window is opened from the same menu.
 */
#include "ui/HistoryWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <iostream>

namespace terravik {

void TMainWin::createViewMenu(QMenu* view) {
    view->setToolTipsVisible(true);
    auto layer = [this, view](const char* name, const QString& text, const QString& tip,
                              auto toggle) {
        QAction* action = view->addAction(text);
        action->setObjectName(name);
        action->setToolTip(tip);
        action->setCheckable(true);
        // The signal is triggered, not toggled: setChecked does not emit it, so marks set by
        // showLayers cannot come back here as clicks.
        connect(action, &QAction::triggered, this, toggle);
        return action;
    };
    // Makes a handler for one layer from a pointer to its flag. The handler copies the session's
    // present layers and changes that flag alone, so the other layers and the grid stay as they
    // are.
    auto shown = [this](bool ViewLayers::*which) {
        return [this, which](bool on) {
            ViewLayers layers = m_session.View.Layers;
            layers.*which = on;
            showLayers(layers, m_session.View.GridOn);
        };
    };
    ShowRivers = layer("ShowRivers", tr("&Реки"), tr("Показывать реки; в файлы это не попадает"),
                       shown(&ViewLayers::rivers));
    ShowRoads =
        layer("ShowRoads", tr("&Дороги"), tr("Показывать дороги"), shown(&ViewLayers::roads));
    ShowArmies =
        layer("ShowArmies", tr("&Войска"), tr("Показывать войска"), shown(&ViewLayers::armies));
    ShowCities = layer("ShowCities", tr("&Города"), tr("Показывать города (скрытый город — земля)"),
                       shown(&ViewLayers::cities));
    ShowGrid = layer("ShowGrid", tr("&Сетка\tF9"), tr("Линии сетки (F9)"),
                     [this](bool on) { showLayers(m_session.View.Layers, on); });
    view->addSeparator();
    HistoryItem = view->addAction(tr("&История…"));
    HistoryItem->setObjectName("HistoryItem");
    HistoryItem->setShortcut(QKeySequence("Ctrl+H"));
    HistoryItem->setShortcutContext(Qt::WindowShortcut);
    HistoryItem->setToolTip(tr("Шаги отмены по названиям; щелчок возвращает к шагу (Ctrl+H)"));
    // The window gets the item too, so that Ctrl+H belongs to it and not just to the menu.
    addAction(HistoryItem);
    connect(HistoryItem, &QAction::triggered, this, &TMainWin::showHistory);
    createLanguageMenu(view);
    // Passes the session's own values back, so nothing counts as changed: the marks are set, but
    // no file is written and nothing is drawn.
    showLayers(m_session.View.Layers, m_session.View.GridOn);
}

void TMainWin::showLayers(const ViewLayers& layers, bool gridOn) {
    ViewState& view = m_session.View;
    // Compared before the assignments below; after them the two sides would be equal and no change
    // would be seen.
    const bool changed = !(view.Layers == layers) || view.GridOn != gridOn;
    view.Layers = layers;
    view.GridOn = gridOn;
    const std::pair<QAction*, bool> marks[] = {{ShowRivers, layers.rivers},
                                               {ShowRoads, layers.roads},
                                               {ShowArmies, layers.armies},
                                               {ShowCities, layers.cities},
                                               {ShowGrid, gridOn}};
    for (auto [item, on] : marks) {
        QSignalBlocker blocker(item);
        item->setChecked(on);
    }
    // Copied even when nothing changed, so that a later storeOptions for another option writes the
    // layers as they stand.
    m_options.layers = layers;
    m_options.gridOn = gridOn;
    if (!changed)
        return;
    storeOptions();
    drawxy(view.ViewX, view.ViewY);
}

void TMainWin::keepOptionsIn(const QString& file) {
    m_optionsFile = file;
    m_options = readEditorOptions(file);
    {
        // The blockers live to the end of this block, so setting the two marks from the file is
        // not reported as a user's choice.
        QSignalBlocker occupants(WithOccupantsItem);
        QSignalBlocker clearing(ClearToBrushItem);
        WithOccupantsItem->setChecked(m_options.blocks.withOccupants);
        ClearToBrushItem->setChecked(m_options.blocks.clearToBrush);
    }
    // When the options read differ from the view, this also writes them straight back to the file
    // and redraws.
    showLayers(m_options.layers, m_options.gridOn);
}

// Without a file set the options last for this run only. A failed write goes to the error stream
// and opens no box, since this runs on every layer switch.
void TMainWin::storeOptions() {
    if (!m_optionsFile.isEmpty() && !writeEditorOptions(m_optionsFile, m_options))
        std::cerr << "terravik: " << utf8(tr("%1: не удалось записать").arg(m_optionsFile)) << "\n";
}

void TMainWin::showHistory() {
    // Made at the first call and kept afterwards, with the main window as parent. The position is
    // set only then, so a window the user has moved stays where it was put.
    if (!HistoryWin) {
        // The first callback answers false while a stroke is open or a tool is dragging, when the
        // current step is not finished yet.
        HistoryWin = new THistoryWin(
            m_actions.history(), [this] { return !m_stroke.open() && !m_tools.dragging(); },
            [this](const std::optional<HistoryMove>& move) { showHistoryMove(move); }, this);
        HistoryWin->setObjectName("HistoryWin");
        // Beside the main window, as the problems window opens.
        HistoryWin->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    HistoryWin->refresh();
    HistoryWin->show();
    HistoryWin->raise();
}

} // namespace terravik
