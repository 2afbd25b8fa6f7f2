#include "core/text/InterfaceLanguage.h"

#include "core/common/InterfaceText.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(InterfaceLanguage, TheLocaleChoosesInGettextsOrder) {
    using enum InterfaceLanguage;
    struct Case {
        LocaleVariables locale; // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        InterfaceLanguage expected;
    };
    const Case cases[] = {
        {{"", "", "", ""}, Russian},
        {{"", "", "en_US.UTF-8", ""}, English},
        {{"", "", "ru_RU.UTF-8", ""}, Russian},
        {{"", "", "de_DE.UTF-8", ""}, Russian},
        {{"C", "", "en_US.UTF-8", "en"}, Russian}, // LC_ALL=C keeps the first start's
        {{"C.UTF-8", "", "", "en_GB"}, Russian},   // a plain locale ignores LANGUAGE
        {{"POSIX", "en_US", "", ""}, Russian},
        {{"", "en_GB.UTF-8", "ru_RU.UTF-8", ""}, English}, // LC_MESSAGES before LANG
        {{"ru_RU.UTF-8", "en_GB.UTF-8", "", ""}, Russian}, // LC_ALL before both
        {{"", "", "ru_RU.UTF-8", "en_GB:ru"}, English},    // LANGUAGE's first of ours
        {{"", "", "en_US.UTF-8", "de:ru:en"}, Russian},
        {{"", "", "en_US.UTF-8", "de:fr"}, English}, // none of ours: the locale
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfLocale(c.locale), c.expected)
            << c.locale.all << "|" << c.locale.messages << "|" << c.locale.lang << "|"
            << c.locale.language;
}

TEST(InterfaceLanguage, TheChoiceIsKeptAndReadBack) {
    for (InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English})
        EXPECT_EQ(languageOfSetting(languageSettingText(language)), language);
    EXPECT_EQ(languageOfSetting(""), std::nullopt);
    EXPECT_EQ(languageOfSetting("[Interface]\nLanguage=fr\n"), std::nullopt);
}

// Without a catalogue, as in the core's tests, every text is its source; the arguments go in
// after the pattern, in the pattern's order, and a % that is no argument stays.
TEST(InterfaceLanguage, PatternsAreFilledAfterTheyAreLookedUp) {
    EXPECT_EQ(interfaceText("core", "Город не найден"), "Город не найден");
    EXPECT_EQ(fillText("%2 из %1", {"a", "b"}), "b из a");
    EXPECT_EQ(fillText("100% и %3", {"a"}), "100% и %3");
    EXPECT_EQ(fillText("%1", {"%2"}), "%2");
}

} // namespace
} // namespace terravik
