#pragma once

#include <optional>

namespace terravik {

// Which list a brush key chooses from: the unit kinds (army mode) or the terrain brushes.
enum class BrushList { Units, Terrain };

struct BrushKey {
    BrushList list = BrushList::Terrain;
    int entry = 0; // 0-based entry of that list
    bool operator==(const BrushKey&) const = default;
};

// The brush chosen by a typed character, letters in either case; nothing for any other
// character. The character counts, not the key's place on the keyboard.
std::optional<BrushKey> brushKeyFor(char32_t character);

} // namespace terravik
