#pragma once

class QApplication;

namespace terravik {

// Readies the application before its first window: its name, but no display name, which the
// platform would append to every window's caption; and Qt's own texts (the file dialogs,
// standard buttons, the edit fields' menus) in Russian like the rest of the interface,
// whatever the system's locale. False when Qt's Russian translation is not installed: those
// texts then stay in English.
bool prepareEditorApplication(QApplication& application);

} // namespace terravik
