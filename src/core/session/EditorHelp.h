#pragma once

#include "core/text/HelpText.h"

namespace terravik {

// What `terravik --help` prints and the manual page terravik(1) says.
HelpPage editorHelpPage();

} // namespace terravik
