#include "ui/MainWindow.h"

namespace terravik {

// Filled by the army dialogs.
void TMainWin::openArmyDialogForCell() {}

} // namespace terravik
