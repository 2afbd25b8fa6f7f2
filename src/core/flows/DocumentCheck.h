#pragma once

#include "core/check/ScenarioProblems.h"
#include "core/flows/UserPrompts.h"
#include "core/session/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace terravik {

// The problems of the scenario being edited, found by the same check as `terravik-cli check`
// finds them in its files. The names of the data files are left out: a save gives them.
std::vector<ScenarioProblem> findDocumentProblems(const ScenarioDocument& document);

// "В сценарии есть проблемы: 3. Сохранить его всё же? …", asked before a save.
std::string problemsBeforeSaveQuestion(std::size_t count);

// Before a save in the editor: true when the scenario has no problems or the user wants it
// saved all the same; otherwise `showProblems` runs and the save is to write nothing.
bool saveDespiteProblems(const ScenarioDocument& document, UserPrompts& prompts,
                         const std::function<void()>& showProblems);

} // namespace terravik
