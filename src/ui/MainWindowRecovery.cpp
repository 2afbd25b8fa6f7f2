/*
 * Connects the window to the recovery copy and to the backups of earlier versions. keepRecoveryIn
 * and keepBackupsIn set up the two stores, and either may be absent, which the other methods allow
 * for. Both ways back, offerRecovery and showPreviousVersions, load through m_flows->OpenCopy and
 * then report scenarioChanged. m_flows must exist before any of the methods that use it run.
 */
#include "core/dialogs/PreviousVersionsForm.h"
#include "core/flows/RecoveryOffer.h"
#include "core/flows/ScenarioFlows.h"
#include "core/recovery/BackupStore.h"
#include "ui/EditorAutosave.h"
#include "ui/MainWindow.h"
#include "ui/PreviousVersionsDialog.h"
#include "ui/QtText.h"

#include <QDir>

namespace terravik {

void TMainWin::keepRecoveryIn(RecoverySlot slot, int intervalSeconds) {
    m_autosave = std::make_unique<EditorAutosave>(
        m_session.document(), std::move(slot), intervalSeconds,
        [this](const std::string& text) { m_prompts.showMessage(text); }, nullptr);
}

void TMainWin::keepBackupsIn(const std::filesystem::path& folder, int kept) {
    m_backups = std::make_unique<BackupStore>(folder, kept);
    m_flows->keepPreviousVersions([this](const std::filesystem::path& descriptor) {
        // Looks m_backups up at each call, so a later keepBackupsIn with another folder takes
        // effect here too.
        return m_backups->keepPreviousVersion(descriptor);
    });
}

void TMainWin::dropRecoveryCopy() {
    if (m_autosave)
        m_autosave->dropCopy();
}

void TMainWin::offerRecovery(FoundRecoveries& found) {
    std::optional<AbandonedRecovery> chosen = chooseRecovery(found, m_prompts);
    if (!chosen)
        return;
    // The result has two levels: a failure is shown, while a success holding false just ends
    // quietly. The slot is handed to the autosave only after a success holding true.
    auto opened = m_flows->OpenCopy(*chosen->scenario);
    if (!opened)
        showFailure(opened.status());
    else if (*opened && m_autosave)
        m_autosave->takeOver(std::move(chosen->slot));
    scenarioChanged();
}

void TMainWin::showPreviousVersions() {
    const ScenarioState& scn = m_session.Scn;
    std::filesystem::path open = scn.ScnName.empty()
                                     ? std::filesystem::path()
                                     : std::filesystem::path(scn.ScnDir) / scn.ScnName;
    // Stands in when no backups are kept, so the form has a store to refer to; it is declared
    // before the form and so outlives it.
    BackupStore none({}, 0);
    PreviousVersionsForm form(m_backups ? *m_backups : none, open, utf8(QDir::homePath()));
    TPreviousVersions dialog(form, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenRow())
        return;
    auto version = form.read(*dialog.chosenRow());
    if (!version) {
        m_prompts.showError(version.message());
        return;
    }
    showFailure(m_flows->OpenCopy(**version).status());
    scenarioChanged();
}

} // namespace terravik
