#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "core/check/ScenarioCheck.h"

#include <iostream>

namespace terravik::cli {

CommandResult runCheck(const CommandLine& line) {
    auto problems = checkScenarioFiles(operandPath(line, 0));
    if (!problems)
        return problems.error();
    for (const ScenarioProblem& problem : *problems)
        std::cout << problem.text() << "\n";
    if (problems->empty()) {
        std::cout << "Проблем не найдено\n";
        return ExitSuccess;
    }
    return ExitProblems;
}

} // namespace terravik::cli
