#pragma once

#include "core/dialogs/HistoryForm.h"
#include "core/history/EditHistory.h"

#include <QDialog>
#include <functional>
#include <optional>

class QListWidget;

namespace terravik {

// "История": the undo steps by name, beside the main window; a click on a step goes back or
// forward to it, and the main window shows where the document changed.
class THistoryWin final : public QDialog {
    Q_OBJECT
public:
    using ShowMove = std::function<void(const std::optional<HistoryMove>&)>;

    // `canMove` says whether the history may move now: not while a stroke is held.
    THistoryWin(EditHistory& history, std::function<bool()> canMove, ShowMove showMove,
                QWidget* parent);

    // The steps listed again, the current state's row chosen.
    void refresh();

private:
    void rowClicked(int row);

    EditHistory& m_history;
    std::function<bool()> m_canMove;
    ShowMove m_showMove;
    QListWidget* HistoryList = nullptr;
};

} // namespace terravik
