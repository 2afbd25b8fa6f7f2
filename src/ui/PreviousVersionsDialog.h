#pragma once

#include "core/dialogs/PreviousVersionsForm.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace terravik {

// "Предыдущие версии": the versions the saves kept, with the time each had been saved and the
// scenario it belongs to; "Открыть" (or a double click) closes it with the chosen one.
class TPreviousVersions final : public QDialog {
    Q_OBJECT
public:
    TPreviousVersions(const PreviousVersionsForm& form, QWidget* parent);

    // The row chosen when the dialog was accepted.
    std::optional<std::size_t> chosenRow() const;

    QTreeWidget* VersionList = nullptr;
    QLabel* NoVersions = nullptr;
    QPushButton* OpenVersion = nullptr;
    QPushButton* CloseVersions = nullptr;
};

} // namespace terravik
