#pragma once

#include "core/check/ScenarioProblems.h"
#include "core/common/InterfaceText.h"
#include "core/dialogs/FindCityForm.h"
#include "core/session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace terravik {

inline constexpr char ProblemsCaption[] = MARKED_TEXT("core", "Проблемы сценария");
inline constexpr char NoProblemsText[] = MARKED_TEXT("core", "Проблем не найдено");

// What a kind of problem is called in the list: "Город вне карты".
std::string problemKindTitle(ProblemCode code);

// One line of the problems window, each column as it is shown.
struct ProblemRow {
    std::string kind; // "Город вне карты"
    std::string code; // "city-off-map", as `terravik-cli check --json` gives it
    std::string record; // "город 7 \"Оса\", запись 2"; empty when the problem has no record
    std::string cell;    // "(12, 40)"; empty when it has no cell
    std::string message; // what is wrong
};

// Which dialog a double click on a problem opens once the view is centred on its cell.
enum class ProblemDialog { None, City, Army };

struct ProblemTarget {
    std::optional<MapCell> cell; // on the map; none: the view stays where it is
    ProblemDialog dialog = ProblemDialog::None;
    bool operator==(const ProblemTarget&) const = default;
};

// The problems window without its widgets: the scenario's problems, found again whenever the
// scenario changes while the window is open.
class ProblemsForm {
public:
    void refresh(const ScenarioDocument& document);

    const std::vector<ScenarioProblem>& problems() const { return m_problems; }
    const std::vector<ProblemRow>& rows() const { return m_rows; }
    // The window's caption with the count: "Проблемы сценария: 3".
    std::string caption() const;
    // Where a double click on row `row` (from 0) leads: the problem's cell when it is on the
    // map, and the dialog of the city or the armies there, where that dialog can mend it.
    ProblemTarget target(int row, const ScenarioState& scn) const;

private:
    std::vector<ScenarioProblem> m_problems;
    std::vector<ProblemRow> m_rows;
};

} // namespace terravik
