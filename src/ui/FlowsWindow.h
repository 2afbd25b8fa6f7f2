#pragma once

#include "core/flows/ScenarioWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewScenarioDialog.h"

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
    void scenarioReplaced() override { m_window.editActions().history().startAfresh(); }
    void scenarioSaved() override { m_window.editActions().history().markSaved(); }

private:
    TMainWin& m_window;
};

} // namespace terravik
