#pragma once

#include "app/cli/Commands.h"
#include "core/text/HelpText.h"

namespace terravik::cli {

inline constexpr char CliToolName[] = "terravik-cli";

// What `terravik-cli --help` prints: the commands with their summaries, the common options,
// the exit status.
HelpPage toolHelpPage();
// What `terravik-cli COMMAND --help` prints: the command's options and the common ones.
HelpPage commandHelpPage(const Command& command);
// The tool's help with every command's options under it, for the manual page terravik-cli(1).
HelpPage cliManualPage();

} // namespace terravik::cli
