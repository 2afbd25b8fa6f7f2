/*
 * Checks each scenario named on the command line and reports the results as text or as one JSON
 * document. runCheck first collects a result for each operand, reporting read errors as they come
 * up, then counts the results and hands both the list and the counts to one of the two printers. A
 * scenario is in one of three states: sound, with problems, or unreadable. Its exit status follows
 * from that state, and the command returns the highest status met.
 */
#include "app/cli/CliPrompts.h"
#include "app/cli/CommandHandlers.h"
#include "app/cli/JsonWriter.h"
#include "app/cli/OptionValues.h"
#include "core/check/ScenarioCheck.h"
#include "core/common/FileCalls.h"
#include "core/common/InterfaceText.h"
#include "core/flows/ScenarioFlows.h"

#include <algorithm>
#include <iostream>

namespace terravik::cli {

namespace {

// One scenario named on the command line and what the check made of it: its problems, or the
// error that kept it from being read.
struct CheckedScenario {
    std::string operand;
    // An empty list means a sound scenario, while an error means there is no list at all. Test for
    // the error before dereferencing.
    Result<std::vector<ScenarioProblem>> problems;

    int exitStatus() const {
        if (!problems)
            return ExitBadInput;
        return problems->empty() ? ExitSuccess : ExitProblems;
    }
};

// Each scenario adds to exactly one of the first three counts, so together they give the number of
// scenarios. The last count adds up single problems, and unreadable scenarios add nothing to it.
struct CheckSummary {
    int sound = 0;
    int withProblems = 0;
    int unreadable = 0;
    std::size_t problems = 0;
};

// A save cut short in the scenario's folder is settled first, as opening the scenario does.
Result<std::vector<ScenarioProblem>> checkSettled(const std::filesystem::path& descriptor) {
    CliPrompts prompts;
    // If settling fails, its error becomes the scenario's result and the files are not checked, so
    // the scenario counts as unreadable.
    if (Status settled = settleInterruptedSaves(folderOf(descriptor), &prompts); !settled)
        return settled.error();
    return checkScenarioFiles(descriptor);
}

// Three scenarios, one without problems, one with two and one unreadable, give 1 sound, 1 with
// problems, 1 unreadable and 2 problems in all.
CheckSummary summarize(const std::vector<CheckedScenario>& checked) {
    CheckSummary summary;
    for (const CheckedScenario& scenario : checked) {
        if (!scenario.problems)
            ++summary.unreadable;
        else if (scenario.problems->empty())
            ++summary.sound;
        else
            ++summary.withProblems;
        if (scenario.problems)
            summary.problems += scenario.problems->size();
    }
    return summary;
}

// One scenario's problems as they were always printed; with several scenarios each line
// begins with the descriptor, since the problems name their files without folders.
void printText(const std::vector<CheckedScenario>& checked, const CheckSummary& summary) {
    bool several = checked.size() > 1;
    for (const CheckedScenario& scenario : checked) {
        // An unreadable scenario has no list to walk, and runCheck has already reported its error.
        if (!scenario.problems)
            continue;
        for (const ScenarioProblem& problem : *scenario.problems)
            std::cout << (several ? scenario.operand + ": " : "") << problem.text() << "\n";
    }
    // With a single unreadable scenario neither branch applies and nothing is printed here,
    // leaving the reported error as the only message.
    if (!several) {
        if (summary.sound)
            std::cout << INTERFACE_TEXT("cli", "Проблем не найдено\n");
        else if (summary.withProblems)
            std::cout << INTERFACE_TEXT("cli", "Найдено проблем: ") << summary.problems << "\n";
        return;
    }
    std::cout << INTERFACE_TEXT("cli", "Проверено сценариев: ") << checked.size()
              << INTERFACE_TEXT("cli", "; без проблем: ") << summary.sound
              << INTERFACE_TEXT("cli", ", с проблемами: ") << summary.withProblems
              << INTERFACE_TEXT("cli", ", не прочитано: ") << summary.unreadable
              << INTERFACE_TEXT("cli", "; проблем всего: ") << summary.problems << "\n";
}

// The word is taken from the exit status, so the JSON and the command's exit status cannot
// disagree about a scenario. The default branch covers ExitBadInput.
std::string_view statusWord(const CheckedScenario& scenario) {
    switch (scenario.exitStatus()) {
    case ExitSuccess:
        return "sound";
    case ExitProblems:
        return "problems";
    default:
        return "unreadable";
    }
}

std::string_view recordKindWord(RecordKind kind) {
    return kind == RecordKind::City ? "city" : "army";
}

// The "record" and "cell" keys are written for each problem, with null where the problem has none,
// so a consumer finds the same keys in every problem object. Each key() call must be followed by
// exactly one value, which is why both branches write something.
void writeProblem(JsonWriter& json, const ScenarioProblem& problem) {
    json.beginObject()
        .field("code", problemCodeName(problem.code))
        .field("file", problem.file)
        .key("record");
    if (problem.record)
        json.beginObject()
            .field("kind", recordKindWord(problem.record->kind))
            .field("position", problem.record->position)
            .field("number", problem.record->number)
            .field("name", problem.record->name)
            .endObject();
    else
        json.null();
    json.key("cell");
    if (problem.cell)
        json.beginObject().field("x", problem.cell->x).field("y", problem.cell->y).endObject();
    else
        json.null();
    json.field("message", problem.message).field("text", problem.text()).endObject();
}

void printJson(const std::vector<CheckedScenario>& checked, const CheckSummary& summary) {
    JsonWriter json(std::cout);
    json.beginObject().key("scenarios").beginArray();
    for (const CheckedScenario& scenario : checked) {
        json.beginObject()
            .field("scenario", scenario.operand)
            .field("status", statusWord(scenario))
            .key("error");
        // Exactly one side carries information: a scenario that was read has a null error, and an
        // unreadable one has its message and an empty "problems" array.
        if (scenario.problems)
            json.null();
        else
            json.value(scenario.problems.message());
        json.key("problems").beginArray();
        if (scenario.problems)
            for (const ScenarioProblem& problem : *scenario.problems)
                writeProblem(json, problem);
        json.endArray().endObject();
    }
    json.endArray()
        .key("summary")
        .beginObject()
        .field("scenarios", int(checked.size()))
        .field("sound", summary.sound)
        .field("withProblems", summary.withProblems)
        .field("unreadable", summary.unreadable)
        .field("problems", std::int64_t(summary.problems))
        .endObject()
        .endObject();
}

} // namespace

// Every scenario is checked, whatever the ones before it held; the exit status is the worst.
CommandResult runCheck(const CommandLine& line) {
    std::vector<CheckedScenario> checked;
    int status = ExitSuccess;
    for (std::size_t i = 0; i < line.operands.size(); ++i) {
        checked.push_back({line.operands[i], checkSettled(operandPath(line, i))});
        // Taking the maximum gives the worst result only while ExitSuccess, ExitProblems and
        // ExitBadInput rise in that order. A sound scenario after an unreadable one leaves the
        // status at ExitBadInput.
        status = std::max(status, checked.back().exitStatus());
        // The error is reported at once and the loop goes on, so errors come in operand order and
        // ahead of the report. With --json the same message also appears in the document.
        if (!checked.back().problems)
            reportError(checked.back().problems.message());
    }
    CheckSummary summary = summarize(checked);
    if (line.has("--json"))
        printJson(checked, summary);
    else
        printText(checked, summary);
    return status;
}

} // namespace terravik::cli
