#pragma once

#include "core/session/EditorCommandLine.h"

namespace terravik {

// Runs the editor: start-up in its order, then the main window until it closes. `start` says
// the folder to start in, as if the editor had been launched there, or the scenario to open;
// `program` is the name it was run by.
int runEditor(const EditorStart& start, char* program);

} // namespace terravik
