#pragma once

#include "core/text/InterfaceLanguage.h"

class QApplication;

namespace terravik {

// Readies the application before its first window: its name and icon, but no display name, which
// the platform would append to every window's caption; and Qt's own texts (the file dialogs,
// standard buttons, the edit fields' menus) in the interface's `language` like the rest of it.
// False when Qt's Russian translation is not installed: those texts then stay in English.
bool prepareEditorApplication(QApplication& application, InterfaceLanguage language);

} // namespace terravik
