#pragma once

#include "core/dialogs/ProblemsForm.h"
#include "core/session/Session.h"

#include <QDialog>
#include <functional>

class QLabel;
class QTreeWidget;

namespace terravik {

// "Проблемы сценария": the problems of the scenario in a list, beside the main window rather
// than over it. A double click on a problem hands its target to the main window.
class TProblemsWin final : public QDialog {
    Q_OBJECT
public:
    using GoToProblem = std::function<void(const ProblemTarget&)>;

    TProblemsWin(const ScenarioDocument& document, GoToProblem goTo, QWidget* parent);

    // Finds the problems again and shows them.
    void refresh();
    const ProblemsForm& form() const { return m_form; }

private:
    void showRows();
    void problemDoubleClicked(int row);

    const ScenarioDocument& m_document;
    GoToProblem m_goTo;
    ProblemsForm m_form;
    QTreeWidget* ProblemList = nullptr;
    QLabel* NoProblems = nullptr;
};

} // namespace terravik
