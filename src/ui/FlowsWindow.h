#pragma once

#include "core/flows/ScenarioWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewScenarioDialog.h"
#include "ui/RecentScenariosMenu.h"

namespace terravik {

// What the scenario flows ask of the main window.
class FlowsWindow final : public ScenarioWindow {
public:
    explicit FlowsWindow(TMainWin& window) : m_window(window) {}

    void blankMinimap() override { m_window.smalmap(); }
    void showMinimap() override { m_window.smalmap(); }
    void toggleMinimapFrame() override { m_window.smxor(); }
    void drawView() override {
        m_window.drawxy(m_window.session().View.ViewX, m_window.session().View.ViewY);
    }
    void resetScrollBars() override { m_window.ResetScrollBars(); }
    void showRaceMarks() override { m_window.showRaceMarks(); }
    bool runNewScenarioDialog() override { return m_window.Newscn->exec() == QDialog::Accepted; }
    void scenarioReplaced() override {
        // Another scenario: what was selected on the last one has no meaning on it.
        m_window.tools().clearSelection();
        m_window.editActions().history().startAfresh();
        rememberScenario();
        m_window.dropRecoveryCopy();
    }
    void scenarioSaved() override {
        m_window.editActions().history().markSaved();
        rememberScenario();
        m_window.dropRecoveryCopy();
    }

private:
    // An opened or saved scenario goes to the top of "Недавние"; a new one has no file yet.
    void rememberScenario() {
        const ScenarioState& scn = m_window.session().Scn;
        if (!scn.ScnName.empty())
            m_window.recentScenarios().remember(std::filesystem::path(scn.ScnDir) / scn.ScnName);
    }

    TMainWin& m_window;
};

} // namespace terravik
