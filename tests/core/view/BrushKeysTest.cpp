/*
 * Pins which typed character selects which brush, as a list and a position in it, and that
 * characters outside the table select none.
 */
#include "core/view/BrushKeys.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(BrushKeys, EveryCharacterOfTheTableInEitherCase) {
    // The position in this string is the expected index: 1 gives 0, 0 gives 9, ] gives 10 and P
    // gives 12. Reordering it changes what is tested.
    const std::u32string_view unitKeys = U"1234567890][POI";
    for (std::size_t i = 0; i < unitKeys.size(); ++i)
        EXPECT_EQ(brushKeyFor(unitKeys[i]), (BrushKey{BrushList::Units, int(i)})) << i;
    EXPECT_EQ(brushKeyFor(U'p'), (BrushKey{BrushList::Units, 12}));
    EXPECT_EQ(brushKeyFor(U'o'), (BrushKey{BrushList::Units, 13}));
    EXPECT_EQ(brushKeyFor(U'i'), (BrushKey{BrushList::Units, 14}));

    const std::u32string_view upper = U"WLDFACMRT";
    const std::u32string_view lower = U"wldfacmrt";
    for (std::size_t i = 0; i < upper.size(); ++i) {
        EXPECT_EQ(brushKeyFor(upper[i]), (BrushKey{BrushList::Terrain, int(i)})) << i;
        EXPECT_EQ(brushKeyFor(lower[i]), (BrushKey{BrushList::Terrain, int(i)})) << i;
    }
}

// The control character 0x17 is what Ctrl+W types, so it must not pass for W.
TEST(BrushKeys, OtherCharactersChooseNothing) {
    // U+0426 is the Cyrillic letter on the W key of a Russian layout.
    for (char32_t other : {U'Q', U'q', U'x', U' ', U'\r', U'-', U'{', U'\x17', U'\u0426'})
        EXPECT_FALSE(brushKeyFor(other).has_value()) << std::uint32_t(other);
}

} // namespace
} // namespace terravik
