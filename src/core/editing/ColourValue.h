#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace terravik {

// The platform's colour integer: red in bits 0..7, green in 8..15, blue in 16..23, so its
// hexadecimal text reads blue, green, red. Signed, like the platform's, so that a typed
// "$FFFFFFFF" is -1 and compares below every pixel.
using ColourValue = std::int32_t;

constexpr ColourValue colourValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColourValue(red) | ColourValue(green) << 8 | ColourValue(blue) << 16;
}

// The hexadecimal number a colour field spells, with or without its "$"; 0 when the text is
// not one (the fields start as "Edit1").
ColourValue ParseColour(std::string_view text);

// True when b - t <= a <= b + t, comparing the whole integers, not channel by channel.
bool ColourNear(ColourValue a, ColourValue b, int tolerance);

// Upper-case hexadecimal of the given number of digits, as the colour fields show it.
std::string colourHex(ColourValue colour, int digits);

} // namespace terravik
