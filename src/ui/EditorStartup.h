#pragma once

namespace terravik {

// Runs the editor: start-up in its order, then the main window until it closes. The one
// optional argument is a folder to start in, as if the editor had been launched there.
int runEditor(int argc, char** argv);

} // namespace terravik
