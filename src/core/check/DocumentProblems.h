#pragma once

#include "core/check/ScenarioProblems.h"
#include "core/scenario/ScenarioDocument.h"

#include <vector>

namespace terravik {

// The problems of the scenario being edited, found by the same check as `terravik-cli check`
// finds them in its files. The names of the data files are left out: a save gives them.
std::vector<ScenarioProblem> findDocumentProblems(const ScenarioDocument& document);

} // namespace terravik
