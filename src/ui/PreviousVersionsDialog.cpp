/*
 * Lists the saved versions given by a form and reports which one the user chose. The form is read
 * only during construction; afterwards the answer comes from the list's current item and the
 * dialog's result, so the caller asks chosenRow once the dialog has closed.
 */
#include "ui/PreviousVersionsDialog.h"

#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace terravik {

TPreviousVersions::TPreviousVersions(const PreviousVersionsForm& form, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(qt(interfaceText("core", PreviousVersionsCaption)));
    resize(620, 300);
    VersionList = new QTreeWidget(this);
    VersionList->setObjectName("VersionList");
    VersionList->setRootIsDecorated(false);
    VersionList->setHeaderLabels({tr("Сохранена"), tr("Сценарий")});
    VersionList->header()->setStretchLastSection(true);
    for (const PreviousVersionsForm::Row& row : form.rows()) {
        // Items are added in the form's order, and chosenRow returns an item's position as the
        // row's index, so the list must not be sorted or filtered on its own.
        auto* item = new QTreeWidgetItem(VersionList, {qt(row.saved), qt(row.scenario)});
        // A row with a problem is greyed in its second column and explains itself in a tooltip,
        // but it can still be selected and opened.
        if (!row.problem.empty()) {
            item->setToolTip(0, qt(row.problem));
            item->setToolTip(1, qt(row.problem));
            item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    VersionList->resizeColumnToContents(0);
    // A row is current from the start, so the default button has something to open at once.
    if (!form.rows().empty())
        VersionList->setCurrentItem(VersionList->topLevelItem(0));
    NoVersions = new QLabel(qt(interfaceText("core", NoPreviousVersions)), this);
    NoVersions->setObjectName("NoVersions");
    NoVersions->setWordWrap(true);
    // The label and the list take turns: one is hidden whenever the other shows.
    NoVersions->setVisible(form.rows().empty());
    VersionList->setVisible(!form.rows().empty());

    OpenVersion = new QPushButton(tr("&Открыть"), this);
    OpenVersion->setObjectName("OpenVersion");
    OpenVersion->setDefault(true);
    OpenVersion->setEnabled(!form.rows().empty());
    OpenVersion->setToolTip(tr("Открыть версию как новый, ещё не сохранённый сценарий"));
    CloseVersions = new QPushButton(tr("Отмена"), this);
    CloseVersions->setObjectName("CloseVersions");
    connect(OpenVersion, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseVersions, &QPushButton::clicked, this, &QDialog::reject);
    connect(VersionList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OpenVersion);
    buttons->addWidget(CloseVersions);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VersionList);
    layout->addWidget(NoVersions);
    layout->addLayout(buttons);
}

std::optional<std::size_t> TPreviousVersions::chosenRow() const {
    // The index is -1 when no item is current, as in an empty list. The result is checked too,
    // because the current item remains after a cancel.
    int row = VersionList->indexOfTopLevelItem(VersionList->currentItem());
    if (result() != Accepted || row < 0)
        return std::nullopt;
    return std::size_t(row);
}

} // namespace terravik
