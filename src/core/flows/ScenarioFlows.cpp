/*
 * Runs the save, open and new-scenario commands by putting questions to the user, changes to the
 * session and calls to the window in a fixed order. A save asks its questions, settles interrupted
 * saves in the folder, has the previous version kept and then writes; Modified is cleared only
 * once the write has succeeded. An open offers to save first, settles the chosen folder and loads
 * through a separate ScenarioState, then shows either the new scenario or the old minimap again.
 * The chosen name travels between the steps in ScnName and ScnDir, and choosing a file also moves
 * the working directory.
 */
#include "core/flows/ScenarioFlows.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/InterruptedSaves.h"
#include "core/common/Paths.h"
#include "core/flows/CloseQuery.h"
#include "core/flows/DescriptorNaming.h"
#include "core/flows/ProblemsBeforeSave.h"
#include "core/flows/SaveChangesOffer.h"
#include "core/operations/ScenarioLifecycle.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/scenario/ScnDescriptor.h"

#include <memory>
#include <system_error>

namespace terravik {

namespace {

// The dialogs leave the working directory at the chosen folder; files opened later by bare
// name follow it.
void enterFolder(const std::filesystem::path& folder) {
    // A folder that cannot be entered is not reported. An empty path, the parent of a bare file
    // name, leaves the working directory alone.
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::current_path(folder, ignored);
}

// The result is joined to file names as plain text, so it has to end in a separator: "/maps/a.scn"
// gives "/maps/", and "/a.scn" gives "/" without a second one.
std::string folderWithSeparator(const std::filesystem::path& file) {
    std::string folder = file.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The destructor switches the hourglass off on every way out of a scope, early error returns
// included. Copying is forbidden because each copy would switch it off again.
class BusyCursor {
public:
    explicit BusyCursor(UserPrompts& prompts) : m_prompts(prompts) { m_prompts.setBusy(true); }
    ~BusyCursor() { m_prompts.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    UserPrompts& m_prompts;
};

// A link to a missing file counts: the save would write its target.
bool fileExists(const std::filesystem::path& path) {
    return !isAbsent(path);
}

// A save renumbers the cities and refreshes their coastal marks before it writes; one that
// fails leaves them as they were, as it leaves the rest of the document, so that the undo
// history still holds the document it recorded.
template <class Write> Status writeKeepingCitiesOnFailure(TCityTable& cities, const Write& write) {
    // `cities` must be the same table that `write` changes, so the copy is taken before `write`
    // runs. Only this table is put back here.
    auto kept = std::make_unique<TCityTable>(cities);
    Status written = write();
    if (!written)
        cities = *kept;
    return written;
}

} // namespace

// An empty folder stands for the working directory. Without `prompts` the saves are still settled
// and the notices are dropped; an error returns before any notice is shown.
Status settleInterruptedSaves(const std::filesystem::path& folder, UserPrompts* prompts) {
    auto notices = finishInterruptedSaves(folder.empty() ? std::filesystem::path(".") : folder);
    if (!notices)
        return notices.error();
    if (prompts)
        for (const std::string& notice : *notices)
            prompts->showMessage(notice);
    return {};
}

// The member hides the free function of the same name, so the call has to be qualified.
Status ScenarioFlows::settleInterruptedSaves(const std::filesystem::path& folder) {
    return terravik::settleInterruptedSaves(folder, &m_prompts);
}

FileDialogRequest ScenarioFlows::saveRequest() const {
    return {interfaceText("core", SaveDialogTitle), interfaceText("core", SaveDialogFilter),
            m_session.HomeDir / ScenarioFolderName};
}

// ScnName holds the full chosen path from here until the save replaces it with the name that
// nameDescriptor gives.
void ScenarioFlows::takeChosenName(const std::filesystem::path& chosen) {
    m_session.Scn.ScnName = chosen.string();
    m_session.Scn.ScnDir = folderWithSeparator(chosen);
    enterFolder(chosen.parent_path());
}

bool ScenarioFlows::askToOverwrite() {
    const ScenarioState& scn = m_session.Scn;
    // The descriptor the save will write is checked too: a name typed without ".scn" would
    // otherwise replace an existing descriptor without a word.
    std::string descriptor = scn.ScnDir + nameDescriptor(scn.ScnName).scnName;
    // A relative ScnName is looked up in the working directory and the descriptor in ScnDir;
    // finding either one is enough to ask.
    if (!fileExists(scn.ScnName) && !fileExists(descriptor))
        return true;
    return m_prompts.confirm(interfaceText("core", OverwriteQuestion)) == Answer::Yes;
}

// Without a showProblems callback the first operand decides, and the scenario is not checked at
// all.
bool ScenarioFlows::problemsAllowSave() const {
    return !m_showProblems || saveDespiteProblems(m_session, m_prompts, m_showProblems);
}

void ScenarioFlows::keepPreviousVersion(const std::filesystem::path& descriptor) {
    if (!m_keepPreviousVersion)
        return;
    if (Status kept = m_keepPreviousVersion(descriptor); !kept)
        m_prompts.showMessage(INTERFACE_TEXT("core", "Предыдущая версия сценария не сохранена: ") +
                              kept.message());
}

// A refusal at any question returns success with nothing written and Modified as it was, so a
// caller that must know whether the save took place has to look beyond the status.
Status ScenarioFlows::Save() {
    if (!problemsAllowSave())
        return {};
    if (m_session.Scn.ScnName.empty()) {
        auto chosen = m_prompts.chooseFileToSave(saveRequest());
        if (!chosen)
            return {};
        // Checked before takeChosenName, so that a name that cannot be stored leaves ScnName,
        // ScnDir and the working directory as they were.
        if (Status storable = checkDescriptorName(nameDescriptor(chosen->string())); !storable)
            return storable;
        takeChosenName(*chosen);
    }
    if (!askToOverwrite())
        return {};
    ScenarioState& scn = m_session.Scn;
    DescriptorName name = nameDescriptor(scn.ScnName);
    scn.ScnName = name.scnName;
    // Settling comes before keepPreviousVersion, so that the version kept is made of settled files
    // and not of a half-finished save.
    if (Status settled = settleInterruptedSaves(scn.ScnDir); !settled)
        return settled;
    keepPreviousVersion(scnDescriptorPath(scn));
    // Created after the last question and the settling notices, so the hourglass does not cover
    // those boxes; it stays until the function returns.
    BusyCursor busy(m_prompts);
    if (Status written = writeKeepingCitiesOnFailure(
            m_session.Cities, [&] { return saveScenarioInPlace(m_session, name.baseName); });
        !written)
        return written;
    scn.Modified = false;
    m_window.scenarioSaved();
    return {};
}

// Unlike Save, this asks for a name even when the scenario already has one, and writes through
// saveScenarioAfresh. The steps after the overwrite question keep the same order as in Save.
Status ScenarioFlows::SaveAs() {
    if (!problemsAllowSave())
        return {};
    auto chosen = m_prompts.chooseFileToSave(saveRequest());
    if (!chosen)
        return {};
    if (Status storable = checkDescriptorName(nameDescriptor(chosen->string())); !storable)
        return storable;
    ScenarioState& scn = m_session.Scn;
    scn.MapFileName.clear();
    scn.CitiesFileName.clear();
    scn.ArmiesFileName.clear();
    takeChosenName(*chosen);
    if (!askToOverwrite())
        return {};
    DescriptorName name = nameDescriptor(scn.ScnName);
    scn.ScnName = name.scnName;
    if (Status settled = settleInterruptedSaves(scn.ScnDir); !settled)
        return settled;
    keepPreviousVersion(scnDescriptorPath(scn));
    // A fresh descriptor, which replaces the old one together with the data files.
    BusyCursor busy(m_prompts);
    if (Status written = writeKeepingCitiesOnFailure(
            m_session.Cities, [&] { return saveScenarioAfresh(m_session, name.baseName); });
        !written)
        return written;
    scn.Modified = false;
    m_window.scenarioSaved();
    return {};
}

// Passing Save itself means that a save made from this question goes through the same problem
// check, name dialog and overwrite question as the command.
bool ScenarioFlows::offerToSaveChanges() {
    return terravik::offerToSaveChanges(m_session, m_prompts, [this] { return Save(); });
}

Status ScenarioFlows::Open() {
    if (!offerToSaveChanges())
        return {};
    // Presses on the view wait while the dialog runs, however the flow ends.
    m_session.MapInputOn = false;
    // Destroyed after openChosen has returned, so view input stays off during the reading too, and
    // comes back after a cancel or an error.
    struct InputBackOn {
        Session& session;
        ~InputBackOn() { session.MapInputOn = true; }
    } inputBackOn{m_session};

    auto chosen = m_prompts.chooseFileToOpen(
        {"", interfaceText("core", OpenDialogFilter), m_session.HomeDir / ScenarioFolderName});
    if (!chosen)
        return {};
    return openChosen(*chosen);
}

// No dialog runs here, so MapInputOn is left alone.
Status ScenarioFlows::OpenFile(const std::filesystem::path& descriptor) {
    if (!offerToSaveChanges())
        return {};
    return openChosen(descriptor);
}

Status ScenarioFlows::openChosen(const std::filesystem::path& chosen) {
    // A copy, so that the session's own Scn keeps the open scenario's name and folder while the
    // new one is read. For "/maps/a.scn" the copy gets ScnDir "/maps/" and ScnName "a.scn".
    ScenarioState fresh = m_session.Scn;
    fresh.ScnDir = folderWithSeparator(chosen);
    fresh.ScnName = chosen.filename().string();
    enterFolder(chosen.parent_path());
    // Done before the minimap is blanked, so that an error here needs no redrawing.
    if (Status settled = settleInterruptedSaves(fresh.ScnDir); !settled)
        return settled;
    m_session.View.CellX = m_session.View.CellY = 1;
    m_session.Map.ClearPreview();
    m_window.blankMinimap();

    // The lambda bounds the life of the busy cursor: it is off again before the window is redrawn
    // or the error is returned.
    Status loaded = [&] {
        BusyCursor busy(m_prompts);
        return OpenScenario(m_session, std::move(fresh), m_session.ListingFile);
    }();
    if (!loaded) {
        // The open scenario stays; bring back its minimap.
        m_session.Map.RebuildPreviews(m_session.Scn.mapSize());
        m_window.showMinimap();
        m_window.toggleMinimapFrame();
        return loaded;
    }
    showOpenedScenario();
    return {};
}

void ScenarioFlows::showOpenedScenario() {
    m_window.showRaceMarks();
    // The view goes back to the top-left cell before the frame and the view are drawn from it.
    // Showing the minimap first and toggling once leaves exactly one frame on it.
    m_session.View.ViewX = m_session.View.ViewY = 1;
    m_window.showMinimap();
    m_window.toggleMinimapFrame();
    m_window.drawView();
    m_window.resetScrollBars();
    m_window.scenarioReplaced();
}

Result<bool> ScenarioFlows::OpenCopy(LoadedScenario& copy) {
    if (!offerToSaveChanges())
        return false;
    m_session.View.CellX = m_session.View.CellY = 1;
    m_session.Map.ClearPreview();
    m_window.blankMinimap();
    adoptScenario(m_session, copy);
    // Set after adoptScenario, which puts the copy's own ScenarioState into the session and would
    // overwrite an earlier mark.
    m_session.Scn.Modified = true;
    showOpenedScenario();
    return true;
}

// The dialog comes first: closing it without OK leaves the document and the minimap untouched, and
// NewFillCode is read only after OK.
Status ScenarioFlows::NewScenario() {
    if (!m_window.runNewScenarioDialog())
        return {};
    m_session.View.CellX = m_session.View.CellY = 1;
    m_session.Map.ClearPreview();
    m_window.blankMinimap();
    CreateScenario(m_session, m_session.NewFillCode);
    m_window.resetScrollBars();
    m_session.View.ViewX = m_session.View.ViewY = 1;
    // The new preview with one frame over it, so that the frame's exclusive-or pairing holds.
    m_window.showMinimap();
    m_window.toggleMinimapFrame();
    m_window.drawView();
    m_window.scenarioReplaced();
    return {};
}

// ScnDir and ScnName must already be set in the session. It makes no window calls and does not
// change the working directory, so it can run before there is a window.
Status loadConfiguredScenario(Session& session, UserPrompts* prompts) {
    if (Status settled = settleInterruptedSaves(session.Scn.ScnDir, prompts); !settled)
        return settled;
    return OpenScenario(session, session.Scn, session.ListingFile);
}

} // namespace terravik
