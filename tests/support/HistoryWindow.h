#pragma once

#include "core/flows/ScenarioWindow.h"
#include "core/history/EditHistory.h"

namespace terravik::test {

// A window for the flows that draws nothing but tells the undo history of opens and saves, as
// the editor's does.
class HistoryWindow final : public ScenarioWindow {
public:
    explicit HistoryWindow(EditHistory& history) : m_history(history) {}

    void blankMinimap() override {}
    void showMinimap() override {}
    void toggleMinimapFrame() override {}
    void drawView() override {}
    void resetScrollBars() override {}
    void showRaceMarks() override {}
    bool runNewScenarioDialog() override { return false; }
    void scenarioReplaced() override { m_history.startAfresh(); }
    void scenarioSaved() override { m_history.markSaved(); }

private:
    EditHistory& m_history;
};

} // namespace terravik::test
