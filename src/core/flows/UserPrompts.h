#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace terravik {

enum class Answer { Yes, No, Cancel };

// The buttons of a question. Esc, or closing the box, answers Cancel where the box has that
// button and No otherwise.
enum class Buttons { YesNo, YesCancel, YesNoCancel };

struct FileDialogRequest {
    std::string title;
    std::string filter; // "Description|*.ext", as the dialogs show it
    std::filesystem::path startFolder;
};

// Everything the flows ask of the user goes through here, so that they run with scripted
// answers in tests and with real boxes in the editor.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // A confirmation box with `buttons`; Enter gives `byDefault`.
    virtual Answer confirm(const std::string& question, Buttons buttons = Buttons::YesNo,
                           Answer byDefault = Answer::Yes) = 0;
    // An error box with one OK button.
    virtual void showError(const std::string& text) = 0;
    // A plain message box.
    virtual void showMessage(const std::string& text) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) = 0;
    // The hourglass over the main window while a long step runs.
    virtual void setBusy(bool busy) = 0;
};

} // namespace terravik
