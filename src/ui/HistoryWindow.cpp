/*
 * Lists the undo steps and moves the history to the one clicked. A click asks canMove, moves
 * through HistoryForm, hands the result to showMove and then rebuilds the list. The window keeps
 * no copy of the steps, so whoever changes the history elsewhere must call refresh for the list to
 * follow.
 */
#include "ui/HistoryWindow.h"

#include "ui/QtText.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace terravik {

THistoryWin::THistoryWin(EditHistory& history, std::function<bool()> canMove, ShowMove showMove,
                         QWidget* parent)
    : QDialog(parent), m_history(history), m_canMove(std::move(canMove)),
      m_showMove(std::move(showMove)) {
    setWindowTitle(qt(interfaceText("core", HistoryCaption)));
    setModal(false);
    resize(240, 320);
    HistoryList = new QListWidget(this);
    HistoryList->setObjectName("HistoryList");
    HistoryList->setToolTip(tr("Щелчок по шагу отменяет или повторяет шаги до него"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HistoryList);
    connect(HistoryList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { rowClicked(HistoryList->row(item)); });
}

void THistoryWin::refresh() {
    // Clearing the list and choosing a row emit selection signals; blocked, they cannot pass for a
    // choice by the user.
    QSignalBlocker blocker(HistoryList);
    HistoryList->clear();
    const int current = HistoryForm::currentRow(m_history);
    int row = 0;
    for (const std::string& text : HistoryForm::rows(m_history)) {
        auto* item = new QListWidgetItem(qt(text), HistoryList);
        // The steps after the current one are undone: a redo away.
        if (row > current)
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        ++row;
    }
    HistoryList->setCurrentRow(current);
    // Keeps the current step in sight when the history is longer than the window.
    HistoryList->scrollToItem(HistoryList->currentItem());
}

void THistoryWin::rowClicked(int row) {
    if (m_canMove())
        m_showMove(HistoryForm::goTo(m_history, row));
    // Done even when the move was refused: the click has already highlighted its row, and the
    // rebuild puts the highlight back on the true current step.
    refresh();
}

} // namespace terravik
