#pragma once

#include "core/view/WindowPlacement.h"

#include <QString>
#include <filesystem>

namespace terravik {

class TMainWin;

// The main window's size, place and zoom, kept between runs in a file of the user's
// configuration folder (XDG_CONFIG_HOME, ~/.config, on Linux), never in the data folder the
// editor works in: that one may be shared, or read-only.
QString windowMemoryFile();
// The editor's settings (core/recovery/EditorSettings) in the same folder: settings.ini.
std::filesystem::path editorSettingsFile();

// What the file holds; a missing file, key or a value out of range reads as the first start's.
RememberedWindow readRememberedWindow(const QString& file);
// False when the file could not be written; the next start then begins as the first.
bool writeRememberedWindow(const QString& file, const RememberedWindow& remembered);

// Before the window is first shown: the remembered zoom, and the remembered place when it is
// on one of the screens, otherwise the design size centred on the primary screen; either way
// inside the screen's available area, frame and all, at any scale factor.
void placeAtStart(TMainWin& window, const RememberedWindow& remembered);
// The window as it is now, for the next start.
RememberedWindow rememberedFrom(TMainWin& window);

} // namespace terravik
