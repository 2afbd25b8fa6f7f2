#include "ui/MainWindow.h"

namespace terravik {

// Filled by the city and army dialogs.
void TMainWin::PlaceTown() {}
void TMainWin::openArmyDialogForCell() {}

} // namespace terravik
