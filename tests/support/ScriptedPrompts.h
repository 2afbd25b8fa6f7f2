#pragma once

#include "core/flows/UserPrompts.h"

#include <deque>
#include <string>
#include <vector>

namespace terravik::test {

// Answers the flows' questions from a script and records everything they showed.
class ScriptedPrompts final : public UserPrompts {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::filesystem::path>> files;
    std::vector<std::string> questions;
    std::vector<Buttons> questionButtons; // beside each question, the buttons it had
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::vector<FileDialogRequest> fileRequests;
    int busyDepth = 0;

    // Unscripted, a question is answered No, or Cancel where the box has no No.
    Answer confirm(const std::string& question, Buttons buttons, Answer) override {
        questions.push_back(question);
        questionButtons.push_back(buttons);
        if (answers.empty())
            return buttons == Buttons::YesCancel ? Answer::Cancel : Answer::No;
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest& r) override {
        return nextFile(r);
    }
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest& r) override {
        return nextFile(r);
    }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

private:
    std::optional<std::filesystem::path> nextFile(const FileDialogRequest& request) {
        fileRequests.push_back(request);
        if (files.empty())
            return std::nullopt;
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

} // namespace terravik::test
