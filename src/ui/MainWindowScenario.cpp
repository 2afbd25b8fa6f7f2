/*
 * Connects the scenario commands to ScenarioFlows, which does the loading and saving, and reports
 * the outcome. Each command shows a failure through showFailure and then calls scenarioChanged,
 * whether or not it succeeded. connectScenarioCommands makes the flows and the recent list, so it
 * must run before the methods that use them.
 */
#include "core/flows/ScenarioFlows.h"
#include "core/recovery/BackupStore.h"
#include "ui/EditorAutosave.h"
#include "ui/FlowsWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewScenarioDialog.h"
#include "ui/RecentScenariosMenu.h"
#include "ui/SettingsDialog.h"
#include "ui/ViewOverlay.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

namespace terravik {

// Defined here, where the headers of the types held by unique_ptr are included; deleting them
// needs the complete types.
TMainWin::~TMainWin() = default;

void TMainWin::connectScenarioCommands() {
    m_flowsWindow = std::make_unique<FlowsWindow>(*this);
    // Takes a reference to the flows window, which therefore has to be made first.
    m_flows = std::make_unique<ScenarioFlows>(m_session, m_prompts, *m_flowsWindow);
    Newscn.makeWith([this] {
        return new TNewscn(
            m_session, m_prompts, [this] { return saveScenario(); }, this);
    });
    f_us.makeWith([this] { return new Tf_us(m_actions, m_prompts, this); });
    m_recentScenarios = new RecentScenariosMenu(
        *RecentMenu, [this](const std::filesystem::path& path) { openScenarioFile(path); }, this);

    connect(Button1, &QPushButton::clicked, this, [this] { showFailure(saveScenario()); });
    // The menu item clicks the button, so both take one path, and a disabled button disables the
    // item's effect as well.
    connect(N3, &QAction::triggered, Button1, &QPushButton::click);
    connect(Button2, &QPushButton::clicked, this, &TMainWin::openScenario);
    connect(N2, &QAction::triggered, Button2, &QPushButton::click);
    connect(N16, &QAction::triggered, this, &TMainWin::saveScenarioAs);
    connect(N1, &QAction::triggered, this, &TMainWin::newScenario);
    connect(SpeedButton6, &QToolButton::clicked, this, &TMainWin::newScenario);
    connect(N18, &QAction::triggered, this, &TMainWin::editSettings);
    connect(SpeedButton3, &QToolButton::clicked, this, &TMainWin::editSettings);
    connect(ImportItem, &QAction::triggered, this, &TMainWin::importPicture);
}

// Does nothing on success, so callers can pass a result straight in without testing it.
void TMainWin::showFailure(const Status& status) {
    if (!status)
        m_prompts.showError(status.message());
}

// Returns the status instead of showing it, because the new-scenario dialog calls this too and
// gets the outcome; the button's handler shows it itself.
Status TMainWin::saveScenario() {
    Status saved = m_flows->Save();
    // A save renumbers the cities.
    scenarioChanged();
    return saved;
}

void TMainWin::openScenario() {
    showFailure(m_flows->Open());
    scenarioChanged();
}

void TMainWin::openScenarioFile(const std::filesystem::path& descriptor) {
    showFailure(m_flows->OpenFile(descriptor));
    scenarioChanged();
}

void TMainWin::keepRecentScenariosIn(const QString& file) {
    m_recentScenarios->keepIn(file);
}

void TMainWin::saveScenarioAs() {
    showFailure(m_flows->SaveAs());
    scenarioChanged();
}

void TMainWin::newScenario() {
    showFailure(m_flows->NewScenario());
    scenarioChanged();
}

void TMainWin::editSettings() {
    // Called by hand before each exec, since the dialog object is kept and used again.
    f_us->FormActivate();
    f_us->exec();
    scenarioChanged();
}

} // namespace terravik
