#pragma once

class QCoreApplication;

namespace terravik {

// Qt's own texts (the file dialogs, standard buttons, the edit fields' menus) in Russian like
// the rest of the interface, whatever the system's locale. False when Qt's Russian
// translation is not installed; the texts then stay in English.
bool installQtRussianTranslation(QCoreApplication& application);

} // namespace terravik
