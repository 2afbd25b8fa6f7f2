#pragma once

#include "core/flows/UserPrompts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace terravik {

// The answers of the picture run: no box ever waits for a hand. Questions are answered No,
// a file to open is the one set beforehand, and every error is kept for the report.
class ScriptedAnswers final : public UserPrompts {
public:
    void setFileToOpen(std::filesystem::path file) { m_fileToOpen = std::move(file); }
    const std::vector<std::string>& errors() const { return m_errors; }

    Answer confirm(const std::string& question, Buttons, Answer) override;
    void showError(const std::string& text) override;
    void showMessage(const std::string& text) override;
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) override;
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) override;
    void setBusy(bool) override {}

private:
    std::optional<std::filesystem::path> m_fileToOpen;
    std::vector<std::string> m_errors;
};

} // namespace terravik
