/*
 * Checks the conversion between UTF-8 and Windows-1251 in both directions, including bytes and
 * characters without a counterpart, and the helpers that count and cut by character.
 */
#include "core/text/Cp1251.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(Cp1251, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(encodeCp1251(decodeCp1251(byte)), byte) << "byte " << b;
    }
}

TEST(Cp1251, DecodesCyrillicAndTheUnassignedByte) {
    EXPECT_EQ(decodeCp1251("\xC2\xEE\xE4\xE0"), "Вода");
    EXPECT_EQ(decodeCp1251("\xA8\xB8"), "Ёё");
    // Windows-1251 assigns no character to this byte. Mapping it to the control character of the
    // same number lets it survive a round trip.
    EXPECT_EQ(decodeCp1251("\x98"), "\xC2\x98"); // U+0098
    EXPECT_EQ(decodeCp1251("\xB9"), "№");
}

TEST(Cp1251, EncodesUnrepresentableAsQuestionMark) {
    EXPECT_EQ(encodeCp1251("Земля"), "\xC7\xE5\xEC\xEB\xFF");
    EXPECT_EQ(encodeCp1251("日"), "?");
    EXPECT_EQ(encodeCp1251("a\xFFz"), "a?z"); // invalid UTF-8
}

TEST(Cp1251, FindsTheFirstCharacterItCannotHold) {
    struct Case {
        const char* text;
        std::optional<std::string> outside;
    };
    // An invalid byte is returned as it stands, and nullopt means that the whole text fits.
    for (const Case& c : {Case{"A€№ё\xC2\x98", std::nullopt}, Case{"A漢Ω€№ё", "漢"},
                          Case{"Ωmega", "Ω"}, Case{"a\xFFz", "\xFF"}, Case{"", std::nullopt}})
        EXPECT_EQ(firstCharacterOutsideCp1251(c.text), c.outside) << c.text;
}

TEST(Cp1251, CountsAndCutsCharacters) {
    EXPECT_EQ(utf8Length("Город 1"), 7u);
    // Three characters are six bytes here, so a cut by bytes would split a letter.
    EXPECT_EQ(utf8Left("Город 1", 3), "Гор");
    EXPECT_EQ(utf8Left("ab", 5), "ab");
}

} // namespace
} // namespace terravik
