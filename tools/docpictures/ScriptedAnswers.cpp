/*
 * Answers the program's prompts without showing a box and logs questions, errors and messages to
 * stderr, so a run without a user never blocks; only errors are also collected, for the caller to
 * count.
 */
#include "ScriptedAnswers.h"

#include <iostream>
#include <utility>

namespace terravik {

Answer ScriptedAnswers::confirm(const std::string& question, Buttons, Answer) {
    std::cerr << "question answered No: " << question << '\n';
    return Answer::No;
}

void ScriptedAnswers::showError(const std::string& text) {
    std::cerr << "error: " << text << '\n';
    m_errors.push_back(text);
}

void ScriptedAnswers::showMessage(const std::string& text) {
    std::cerr << "message: " << text << '\n';
}

std::optional<std::filesystem::path> ScriptedAnswers::chooseFileToOpen(const FileDialogRequest&) {
    // The exchange empties the stored path, so a second request without a new setFileToOpen gets
    // nullopt, as after Cancel.
    return std::exchange(m_fileToOpen, std::nullopt);
}

std::optional<std::filesystem::path> ScriptedAnswers::chooseFileToSave(const FileDialogRequest&) {
    return std::nullopt;
}

} // namespace terravik
