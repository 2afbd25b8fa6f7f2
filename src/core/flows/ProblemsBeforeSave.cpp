/*
 * Gates a save on the scenario check: without problems it passes unasked, otherwise the user has
 * to agree.
 */
#include "core/flows/ProblemsBeforeSave.h"

#include "core/check/DocumentProblems.h"
#include "core/common/InterfaceText.h"

namespace terravik {

std::string problemsBeforeSaveQuestion(std::size_t count) {
    return INTERFACE_TEXT("core", "В сценарии есть проблемы: ") + std::to_string(count) +
           INTERFACE_TEXT(
               "core",
               ". Сохранить его всё же?\n(\"Нет\" - не сохранять и показать список проблем)");
}

bool saveDespiteProblems(const ScenarioDocument& document, UserPrompts& prompts,
                         const std::function<void()>& showProblems) {
    std::size_t count = findDocumentProblems(document).size();
    if (count == 0)
        return true;
    // Only Yes lets the save go on; No and Cancel alike show the list and return false.
    if (prompts.confirm(problemsBeforeSaveQuestion(count)) == Answer::Yes)
        return true;
    showProblems();
    return false;
}

} // namespace terravik
