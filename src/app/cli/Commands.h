#pragma once

#include "app/cli/CommandLine.h"
#include "core/common/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace terravik::cli {

enum ExitStatus : int {
    ExitSuccess = 0,
    ExitProblems = 1, // check found problems
    ExitBadInput = 2, // a missing or malformed file, a bad option: one message on stderr
};

// The exit status of a command that ran, or the error that stopped it.
using CommandResult = Result<int>;

struct Command {
    std::string_view name;
    std::string_view operands; // as the synopsis shows them
    OperandCount operandCount;
    std::span<const OptionDescriptor> options;
    std::string_view summary;
    CommandResult (*run)(const CommandLine&);
};

std::span<const Command> commands();

// One line on standard error, "terravik-cli: message", for a command that goes on after a
// failure or ends with it.
void reportError(const std::string& message);

// The tool: finds the command, parses its arguments, runs it and turns an error into one line
// on standard error and exit status 2. Output to standard output that does not arrive is such
// an error too, whatever the command ended with.
int runCli(int argc, char** argv);

} // namespace terravik::cli
