#pragma once

#include "core/text/InterfaceLanguage.h"

#include <QString>

class QCoreApplication;

namespace terravik {

// The language the editor speaks: the one chosen in its "Язык" menu, kept in `settingsFile`,
// else the locale's.
InterfaceLanguage chosenLanguage(const QString& settingsFile);

// language.ini in the user's configuration folder, beside window.ini.
QString languageSettingsFile();

// Keeps the choice of the "Язык" menu for the next start; false when it cannot be written.
bool keepLanguageChoice(const QString& settingsFile, InterfaceLanguage language);

// Installs the catalogue of `language` and Qt's own translations of its dialogs' buttons into
// the application, and hands the core the catalogue. False when Qt's translations are missing
// (Russian ones come with qt6-translations-l10n); the program's own are always there.
bool installInterfaceLanguage(QCoreApplication& application, InterfaceLanguage language);

// For a program that makes no QCoreApplication (terravik-cli): hands the core the catalogue of
// `language` for the rest of the run.
void useInterfaceLanguage(InterfaceLanguage language);

} // namespace terravik
