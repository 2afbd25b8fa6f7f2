/*
 * Puts the open document through the scenario check and, when something is found, lets the user
 * decide about the save. The check runs afresh on each call, and showProblems is handed no
 * findings.
 */
#include "core/flows/DocumentCheck.h"

namespace terravik {

std::vector<ScenarioProblem> findDocumentProblems(const ScenarioDocument& document) {
    // Positions run from 1 to Count. The check takes a vector, so the armies are copied; contents
    // points at this local copy.
    std::vector<TArmyRec> armies;
    armies.reserve(std::size_t(document.Armies.Count));
    for (int p = 1; p <= document.Armies.Count; ++p)
        armies.push_back(document.Armies.at(p));
    ScenarioContents contents{document.Scn, &document.Map, &document.Cities, &armies};
    return findScenarioProblems(contents);
}

std::string problemsBeforeSaveQuestion(std::size_t count) {
    return "В сценарии есть проблемы: " + std::to_string(count) +
           ". Сохранить его всё же?\n(\"Нет\" - не сохранять и показать список проблем)";
}

bool saveDespiteProblems(const ScenarioDocument& document, UserPrompts& prompts,
                         const std::function<void()>& showProblems) {
    std::size_t count = findDocumentProblems(document).size();
    if (count == 0)
        return true;
    if (prompts.confirm(problemsBeforeSaveQuestion(count)) == Answer::Yes)
        return true;
    showProblems();
    return false;
}

} // namespace terravik
