#pragma once

#include "core/flows/UserPrompts.h"
#include "core/scenario/ScenarioDocument.h"

#include <cstddef>
#include <functional>
#include <string>

namespace terravik {

// "В сценарии есть проблемы: 3. Сохранить его всё же? …", asked before a save.
std::string problemsBeforeSaveQuestion(std::size_t count);

// Before a save in the editor: true when the scenario has no problems or the user wants it
// saved all the same; otherwise `showProblems` runs and the save is to write nothing.
bool saveDespiteProblems(const ScenarioDocument& document, UserPrompts& prompts,
                         const std::function<void()>& showProblems);

} // namespace terravik
