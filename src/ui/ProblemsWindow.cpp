/*
 * Shows the problems found in a scenario as rows of a list and passes the target of a
 * double-clicked one to a callback. A refresh has the form search the document again and then
 * rebuilds the list in the order of the form's rows, so a row's index in the widget is also its
 * index in the form. The constructor leaves the list empty until the first refresh().
 */
#include "ui/ProblemsWindow.h"

#include "ui/QtText.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace terravik {

// The document is kept by reference, so it must outlive the window.
TProblemsWin::TProblemsWin(const ScenarioDocument& document, GoToProblem goTo, QWidget* parent)
    : QDialog(parent), m_document(document), m_goTo(std::move(goTo)) {
    setWindowTitle(qt(interfaceText("core", ProblemsCaption)));
    setModal(false);
    resize(820, 300);

    ProblemList = new QTreeWidget(this);
    ProblemList->setObjectName("ProblemList");
    ProblemList->setRootIsDecorated(false);
    ProblemList->setUniformRowHeights(true);
    ProblemList->setHeaderLabels(
        {tr("Вид"), tr("Клетка"), tr("Запись"), tr("Что не так"), tr("Код")});
    ProblemList->header()->setStretchLastSection(true);
    NoProblems = new QLabel(qt(interfaceText("core", NoProblemsText)), this);
    NoProblems->setObjectName("NoProblems");
    NoProblems->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProblemList);
    layout->addWidget(NoProblems);

    connect(ProblemList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        problemDoubleClicked(ProblemList->indexOfTopLevelItem(item));
    });
}

void TProblemsWin::refresh() {
    m_form.refresh(m_document);
    showRows();
}

void TProblemsWin::showRows() {
    setWindowTitle(qt(m_form.caption()));
    // The row under the pointer stays where it was when the list is the same length, so that
    // a refresh after an edit does not lose the user's place.
    int current = ProblemList->indexOfTopLevelItem(ProblemList->currentItem());
    // clear() deletes the items, so the current index has to be read before it.
    ProblemList->clear();
    QList<QTreeWidgetItem*> items;
    for (const ProblemRow& row : m_form.rows()) {
        auto* item = new QTreeWidgetItem(
            {qt(row.kind), qt(row.cell), qt(row.record), qt(row.message), qt(row.code)});
        item->setToolTip(3, qt(row.message));
        items.append(item);
    }
    ProblemList->addTopLevelItems(items);
    // With nothing current the index is -1 and nothing is selected. Index 4 is restored in a list
    // of five rows but dropped in one of three.
    if (current >= 0 && current < items.size())
        ProblemList->setCurrentItem(items[current]);
    // The last column is skipped because the header stretches it over the remaining width.
    for (int column = 0; column < ProblemList->columnCount() - 1; ++column)
        ProblemList->resizeColumnToContents(column);
    NoProblems->setVisible(items.isEmpty());
}

void TProblemsWin::problemDoubleClicked(int row) {
    ProblemTarget target = m_form.target(row, m_document.Scn);
    // A problem with no cell to go to makes the double click do nothing.
    if (target.cell)
        m_goTo(target);
}

} // namespace terravik
