#pragma once

#include "core/flows/ScenarioWindow.h"
#include "core/flows/UserPrompts.h"
#include "core/operations/ImportMap.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace terravik::cli {

// The answers a command gives the flows in place of a user: the files named on the command
// line, and whether an existing scenario may be replaced. No question is shown; what an error
// box would have said is kept for the command to report, and a message (a save cut short and
// now settled) goes to standard error as a line of its own.
class CliPrompts final : public UserPrompts {
public:
    std::optional<std::filesystem::path> fileToOpen;
    std::optional<std::filesystem::path> fileToSave;
    bool mayOverwrite = false;
    bool overwriteRefused = false;
    std::optional<std::string> error;

    Answer confirm(const std::string& question, Buttons, Answer) override;
    void showError(const std::string& text) override;
    void showMessage(const std::string& text) override;
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) override {
        return fileToOpen;
    }
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) override {
        return fileToSave;
    }
    void setBusy(bool) override {}
};

// There is no window to keep up to date; the new-scenario dialog is whatever the command
// fills in.
class CliWindow final : public ScenarioWindow, public ImportWindow {
public:
    std::function<bool()> newScenarioDialog;

    void blankMinimap() override {}
    void showMinimap() override {}
    void toggleMinimapFrame() override {}
    void drawView() override {}
    void resetScrollBars() override {}
    void showRaceMarks() override {}
    bool runNewScenarioDialog() override { return newScenarioDialog && newScenarioDialog(); }
};

} // namespace terravik::cli
