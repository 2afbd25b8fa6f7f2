/*
 * Shows the edit history as rows and moves the document to a chosen one by repeated undo or redo,
 * merging the moves into one summary for the caller.
 */
#include "core/dialogs/HistoryForm.h"

namespace terravik {

namespace {

void addMove(std::optional<HistoryMove>& all, const HistoryMove& move) {
    if (!all) {
        all = move;
        return;
    }
    // The last move's kind wins, a resize anywhere is remembered, and the area grows to hold both
    // corners of each non-empty move.
    all->kind = move.kind;
    all->resizesMap |= move.resizesMap;
    if (!move.area.empty()) {
        all->area.include(move.area.firstColumn, move.area.firstRow);
        all->area.include(move.area.lastColumn, move.area.lastRow);
    }
}

} // namespace

std::vector<std::string> HistoryForm::rows(const EditHistory& history) {
    std::vector<std::string> rows{interfaceText("core", HistoryStartRow)};
    for (std::size_t i = 0; i < history.stepCount(); ++i)
        rows.push_back(stepName(history.stepKind(i)));
    return rows;
}

std::optional<HistoryMove> HistoryForm::goTo(EditHistory& history, int row) {
    std::optional<HistoryMove> all;
    if (row < 0 || std::size_t(row) > history.stepCount())
        return all;
    // A row number equals the count of steps applied: from position 5, row 2 takes three undos. A
    // step that fails ends the loop, which would otherwise never finish.
    while (history.position() > std::size_t(row))
        if (auto move = history.undo())
            addMove(all, *move);
        else
            break;
    while (history.position() < std::size_t(row))
        if (auto move = history.redo())
            addMove(all, *move);
        else
            break;
    return all;
}

} // namespace terravik
