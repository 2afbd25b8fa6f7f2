/*
 * Turns a typed character into a brush list and a 0-based entry, trying the digits, then the unit
 * characters, then the terrain letters.
 */
#include "core/view/BrushKeys.h"

#include <string_view>

namespace terravik {

namespace {

// The characters after the digits, in the order of the entries they choose.
constexpr std::u32string_view UnitKeysAfterDigits = U"][POI"; // entries 10..14
// A character's position is its entry, so reordering the string rebinds brushes: F at position 3
// picks entry 3.
constexpr std::u32string_view TerrainKeys = U"WLDFACMRT";     // entries 0..8

char32_t upper(char32_t character) {
    return character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
}

} // namespace

std::optional<BrushKey> brushKeyFor(char32_t character) {
    if (character >= U'1' && character <= U'9')
        return BrushKey{BrushList::Units, int(character - U'1')};
    // The key 0 comes after 9, as the tenth unit.
    if (character == U'0')
        return BrushKey{BrushList::Units, 9};
    char32_t key = upper(character);
    if (auto at = UnitKeysAfterDigits.find(key); at != std::u32string_view::npos)
        return BrushKey{BrushList::Units, 10 + int(at)};
    if (auto at = TerrainKeys.find(key); at != std::u32string_view::npos)
        return BrushKey{BrushList::Terrain, int(at)};
    return std::nullopt;
}

} // namespace terravik
