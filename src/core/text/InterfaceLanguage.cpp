/*
 * Turns either a settings text or a set of locale variables into one of two interface languages.
 * The environment is first copied into a plain struct and judged afterwards, so the choice depends
 * on its argument alone. The settings path gives no value for text it doesn't recognise, which
 * leaves the next source to the caller, while the locale path ends in Russian.
 */
#include "core/text/InterfaceLanguage.h"

#include "core/text/IniDocument.h"

#include <cstdlib>
#include <string_view>

namespace terravik {

namespace {

// Matches by prefix and with regard to case, so "en_GB.UTF-8" gives English while an empty name
// gives nothing.
std::optional<InterfaceLanguage> namedLanguage(std::string_view name) {
    if (name.starts_with("en"))
        return InterfaceLanguage::English;
    if (name.starts_with("ru"))
        return InterfaceLanguage::Russian;
    return std::nullopt;
}

bool isPlainLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// An unset variable becomes an empty string, because a std::string must not be built from a null
// pointer; unset and empty therefore count the same.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

InterfaceLanguage languageOfLocale(const LocaleVariables& locale) {
    const std::string& effective = !locale.all.empty()        ? locale.all
                                   : !locale.messages.empty() ? locale.messages
                                                              : locale.lang;
    if (isPlainLocale(effective))
        return InterfaceLanguage::Russian;
    std::string_view list = locale.language;
    while (!list.empty()) {
        std::size_t colon = list.find(':');
        if (auto named = namedLanguage(list.substr(0, colon)))
            return *named;
        // In "de:en_GB:ru", "de" names no language here and is dropped, then "en_GB" returns
        // English before "ru" is looked at.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return namedLanguage(effective).value_or(InterfaceLanguage::Russian);
}

LocaleVariables processLocale() {
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")};
}

std::optional<InterfaceLanguage> languageOfSetting(const std::string& fileText) {
    IniDocument document = IniDocument::parse(fileText);
    auto value = document.value("Interface", "Language");
    if (!value)
        return std::nullopt;
    if (*value == "en")
        return InterfaceLanguage::English;
    if (*value == "ru")
        return InterfaceLanguage::Russian;
    return std::nullopt;
}

std::string languageSettingText(InterfaceLanguage language) {
    return std::string("[Interface]\nLanguage=") + languageCode(language) + "\n";
}

const char* languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "ru";
}

} // namespace terravik
