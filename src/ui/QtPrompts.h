#pragma once

#include "core/flows/UserPrompts.h"

#include <QString>

class QWidget;

namespace terravik {

// The real boxes and file dialogs behind the flows' questions.
class QtPrompts final : public UserPrompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer confirm(const std::string& question, Buttons buttons, Answer byDefault) override;
    void showError(const std::string& text) override;
    void showMessage(const std::string& text) override;
    std::optional<std::filesystem::path> chooseFileToOpen(const FileDialogRequest&) override;
    std::optional<std::filesystem::path> chooseFileToSave(const FileDialogRequest&) override;
    void setBusy(bool busy) override;

private:
    QWidget* m_parent;
};

// "Description|*.ext" as a Qt name filter.
QString qtNameFilter(const std::string& filter);

} // namespace terravik
