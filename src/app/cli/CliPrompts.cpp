#include "app/cli/CliPrompts.h"

#include "app/cli/Commands.h"
#include "core/flows/ScenarioFlows.h"

namespace terravik::cli {

Answer CliPrompts::confirm(const std::string& question, Buttons, Answer) {
    if (question == interfaceText("core", OverwriteQuestion)) {
        overwriteRefused = !mayOverwrite;
        return mayOverwrite ? Answer::Yes : Answer::No;
    }
    // A command works on a scenario it has just read or made: there are no changes of
    // another scenario to save first.
    return Answer::No;
}

void CliPrompts::showMessage(const std::string& text) {
    reportError(text);
}

void CliPrompts::showError(const std::string& text) {
    if (!error)
        error = text;
}

} // namespace terravik::cli
