/*
 * Turns the problems found in a scenario document into text rows, and a chosen row into a place on
 * the map and a dialog to open there. A refresh finds the problems and rebuilds the rows in the
 * same order, so one index serves both lists. The caption and the target of a row read the stored
 * problems, which are as old as the last refresh, while the map size is taken from the state
 * passed in.
 */
#include "core/dialogs/ProblemsForm.h"

#include "core/check/DocumentProblems.h"
#include "core/common/InterfaceText.h"

namespace terravik {

namespace {

ProblemRow rowOf(const ScenarioProblem& problem) {
    ProblemRow row{problemKindTitle(problem.code), std::string(problemCodeName(problem.code)), "",
                   "", problem.message};
    if (problem.record)
        row.record =
            (problem.record->kind == RecordKind::City ? INTERFACE_TEXT("core", "город ")
                                                      : INTERFACE_TEXT("core", "войско ")) +
            std::to_string(problem.record->number) + " \"" + problem.record->name +
            INTERFACE_TEXT("core", "\", запись ") + std::to_string(problem.record->position);
    if (problem.cell)
        row.cell =
            "(" + std::to_string(problem.cell->x) + ", " + std::to_string(problem.cell->y) + ")";
    return row;
}

// The order of the tests matters: CityOffCityCell is singled out first, since a city record would
// otherwise lead to the city dialog. After that a record decides by its kind, and only a problem
// without one is judged by its code.
ProblemDialog dialogFor(const ScenarioProblem& problem) {
    // The city dialog works on the city of a city cell; on any other cell it would place a
    // second city beside the stray record.
    if (problem.code == ProblemCode::CityOffCityCell)
        return ProblemDialog::None;
    if (problem.record)
        return problem.record->kind == RecordKind::City ? ProblemDialog::City : ProblemDialog::Army;
    if (problem.code == ProblemCode::CityCellWithoutCity)
        return ProblemDialog::City;
    if (problem.code == ProblemCode::CrowdedCell)
        return ProblemDialog::Army;
    return ProblemDialog::None;
}

} // namespace

std::string problemKindTitle(ProblemCode code) {
    switch (code) {
    case ProblemCode::NoMapFile:
        return INTERFACE_TEXT("core", "Не назван файл карты");
    case ProblemCode::FileNameWithFolder:
        return INTERFACE_TEXT("core", "Имя файла с папкой");
    case ProblemCode::MapSizeMismatch:
        return INTERFACE_TEXT("core", "Размер карты не совпадает");
    case ProblemCode::CityCellWithoutCity:
        return INTERFACE_TEXT("core", "Клетка города без города");
    case ProblemCode::CityOffMap:
        return INTERFACE_TEXT("core", "Город вне карты");
    case ProblemCode::CityOffCityCell:
        return INTERFACE_TEXT("core", "Город не на клетке города");
    case ProblemCode::CityOwnerOutOfRange:
        return INTERFACE_TEXT("core", "Владелец города вне пределов");
    case ProblemCode::CityLevelOutOfRange:
        return INTERFACE_TEXT("core", "Уровень города вне пределов");
    case ProblemCode::DuplicateCityName:
        return INTERFACE_TEXT("core", "Повтор имени города");
    case ProblemCode::TooManyArmies:
        return INTERFACE_TEXT("core", "Слишком много войск");
    case ProblemCode::ArmyNumberOutOfRange:
        return INTERFACE_TEXT("core", "Номер войска вне пределов");
    case ProblemCode::DuplicateArmyNumber:
        return INTERFACE_TEXT("core", "Повтор номера войска");
    case ProblemCode::ArmyOwnerOutOfRange:
        return INTERFACE_TEXT("core", "Владелец войска вне пределов");
    case ProblemCode::ArmyLevelOutOfRange:
        return INTERFACE_TEXT("core", "Уровень войска вне пределов");
    case ProblemCode::UnitTypeOutOfRange:
        return INTERFACE_TEXT("core", "Тип войск вне пределов");
    case ProblemCode::ArmyOffMap:
        return INTERFACE_TEXT("core", "Войско вне карты");
    case ProblemCode::CrowdedCell:
        return INTERFACE_TEXT("core", "Слишком много войск на клетке");
    }
    // Reached only by a value that has no case above; the list then shows the code's own name in
    // place of a title.
    return std::string(problemCodeName(code));
}

void ProblemsForm::refresh(const ScenarioDocument& document) {
    m_problems = findDocumentProblems(document);
    m_rows.clear();
    m_rows.reserve(m_problems.size());
    for (const ScenarioProblem& problem : m_problems)
        m_rows.push_back(rowOf(problem));
}

std::string ProblemsForm::caption() const {
    return std::string(interfaceText("core", ProblemsCaption)) + ": " +
           std::to_string(m_problems.size());
}

ProblemTarget ProblemsForm::target(int row, const ScenarioState& scn) const {
    // A row of -1 or one past the end gives an empty target, with no cell and no dialog.
    if (row < 0 || std::size_t(row) >= m_problems.size())
        return {};
    const ScenarioProblem& problem = m_problems[std::size_t(row)];
    if (!problem.cell)
        return {};
    const ProblemCell& cell = *problem.cell;
    // Off the map there is nothing to show, nor a cell a dialog could work on.
    if (cell.x < 1 || cell.y < 1 || cell.x > scn.MapW || cell.y > scn.MapH)
        return {};
    // Cells count from 1, so with a MapW of 40 a cell at x 40 gets this far while 0 and 41 do not.
    // The dialog may still be None, which leaves a target that only names the cell.
    return {MapCell{cell.x, cell.y}, dialogFor(problem)};
}

} // namespace terravik
