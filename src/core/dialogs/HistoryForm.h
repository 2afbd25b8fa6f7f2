#pragma once

#include "core/common/InterfaceText.h"
#include "core/history/EditHistory.h"

#include <optional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char HistoryCaption[] = MARKED_TEXT("core", "История");
inline constexpr char HistoryStartRow[] = MARKED_TEXT("core", "Начало");

// The history window without its widgets: the state before the oldest step kept, then every
// step by its name; the row of the state the document is in is the current one.
class HistoryForm {
public:
    static std::vector<std::string> rows(const EditHistory& history);
    static int currentRow(const EditHistory& history) { return int(history.position()); }
    // A click on a row: undone or redone step by step until the document is in that row's
    // state. Gives where the document changed over them all; none when it stayed.
    static std::optional<HistoryMove> goTo(EditHistory& history, int row);
};

} // namespace terravik
