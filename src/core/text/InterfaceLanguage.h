#pragma once

#include <optional>
#include <string>

namespace terravik {

// The languages the interface speaks. Russian is the sources' own and the first start's.
enum class InterfaceLanguage { Russian, English };

// What the locale's variables ask for, in gettext's order: the locale is LC_ALL, else
// LC_MESSAGES, else LANG; a locale of C or POSIX (or none) keeps Russian, whatever LANGUAGE
// says; otherwise the first entry of LANGUAGE's list that names a language of ours, and then
// the locale itself, decide. Only a name beginning with "en" gives English.
struct LocaleVariables {
    std::string all;      // LC_ALL
    std::string messages; // LC_MESSAGES
    std::string lang;     // LANG
    std::string language; // LANGUAGE, "en_GB:ru"
};
InterfaceLanguage languageOfLocale(const LocaleVariables& locale);

// The locale's variables of this process.
LocaleVariables processLocale();

// The language kept in language.ini, the choice of the "Язык" menu, which goes before the
// locale; none when the file holds no choice we know.
std::optional<InterfaceLanguage> languageOfSetting(const std::string& fileText);
std::string languageSettingText(InterfaceLanguage language);

// "ru", "en": the catalogues' and Qt's own translations' names.
const char* languageCode(InterfaceLanguage language);

} // namespace terravik
