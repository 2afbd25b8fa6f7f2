#pragma once

#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/flows/ScenarioWindow.h"
#include "core/flows/UserPrompts.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/session/Session.h"
#include "core/session/SharedDataFiles.h"

#include <functional>
#include <utility>

namespace terravik {

inline constexpr char OverwriteQuestion[] =
    MARKED_TEXT("core", "Сценарий уже существует, записать на него?");
inline constexpr char SaveDialogTitle[] = MARKED_TEXT("core", "Имя сценария(без расширения)");
inline constexpr char SaveDialogFilter[] = MARKED_TEXT("core", "Нужно дать имя сценарию|*.SCN");
inline constexpr char OpenDialogFilter[] = MARKED_TEXT("core", "Файлы сценария .SCN|*.scn");

// The scenario commands of the main window. A cancelled dialog or a No is no error; a failed
// step returns the error and leaves what was on disk and in memory as it was before.
class ScenarioFlows {
public:
    ScenarioFlows(Session& session, UserPrompts& prompts, ScenarioWindow& window)
        : m_session(session), m_prompts(prompts), m_window(window) {}

    Status Save();   // the panel's "Сохранить"
    Status SaveAs(); // "Сохранить как..."
    Status Open();   // the panel's "Загрузить"
    // Open without the dialog: a scenario named on the command line or in "Недавние".
    Status OpenFile(const std::filesystem::path& descriptor);
    Status NewScenario(); // "Создать новый"
    // A scenario read from the editor's own copies (a recovery, an earlier version), under the
    // names it comes with, replaces the open one once that is offered for saving. It is marked
    // modified: it is not what the files it names hold. True when it replaced the open one.
    Result<bool> OpenCopy(LoadedScenario& copy);

    // The editor's own: from now on Save and Save as first check the scenario, and one with
    // problems is saved only if the user says so; otherwise nothing is written and
    // `showProblems` runs. Unset, a save asks nothing more than it always did, as the
    // command-line tool's saves do.
    void offerProblemsBeforeSave(std::function<void()> showProblems) {
        m_showProblems = std::move(showProblems);
    }
    // The editor's own too: from now on, before a save replaces a scenario's files, `keep`
    // keeps what the descriptor it is given and its data files hold. A failure is told as a
    // message, and the save goes on: the user asked for it.
    void keepPreviousVersions(std::function<Status(const std::filesystem::path&)> keep) {
        m_keepPreviousVersion = std::move(keep);
    }

private:
    bool problemsAllowSave() const;
    void keepPreviousVersion(const std::filesystem::path& descriptor);
    // After an open: the new scenario shown from the top-left, its history afresh.
    void showOpenedScenario();
    Status writeNamedScenario();
    Status settleInterruptedSaves(const std::filesystem::path& folder);
    Status openChosen(const std::filesystem::path& chosen);
    // The question before an open replaces a changed scenario: false when the open must not
    // go on (Cancel, or a save that failed, whose error is shown, or wrote nothing).
    bool offerToSaveChanges();
    bool askToOverwrite();
    void takeChosenName(const std::filesystem::path& chosen);
    FileDialogRequest saveRequest() const;

    Session& m_session;
    UserPrompts& m_prompts;
    ScenarioWindow& m_window;
    std::function<void()> m_showProblems;
    std::function<Status(const std::filesystem::path&)> m_keepPreviousVersion;
};

// Reads the configured scenario at start-up: its descriptor, then its files. A save that was
// cut short in its folder is settled first and, with `prompts`, the user told so.
Status loadConfiguredScenario(Session& session, UserPrompts* prompts = nullptr);

// Finishes or undoes the saves a crash or a kill cut short in the folder, each told as a
// message, before a scenario there is read or written.
Status settleInterruptedSaves(const std::filesystem::path& folder, UserPrompts* prompts);

} // namespace terravik
