/*
 * Turns the text of a colour field into a colour integer and back, and compares two such integers.
 * What colourHex writes, ParseColour reads back as the same value, negative ones included.
 */
#include "core/editing/ColourValue.h"

#include <cctype>

namespace terravik {

ColourValue ParseColour(std::string_view text) {
    std::string spelled =
        text.find('$') == std::string_view::npos ? "$" + std::string(text) : std::string(text);
    std::size_t at = 0;
    while (at < spelled.size() && std::isspace(static_cast<unsigned char>(spelled[at])))
        ++at;
    if (at == spelled.size() || spelled[at] != '$')
        return 0;
    ++at;
    if (at == spelled.size())
        return 0;
    std::uint64_t value = 0;
    for (; at < spelled.size(); ++at) {
        char c = spelled[at];
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
        int digit = std::isdigit(static_cast<unsigned char>(c))
                        ? c - '0'
                        : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        // "$1F" goes 1, then 1 * 16 + 15 = 31. Testing the limit after each digit keeps the 64-bit
        // value from wrapping, however long the text.
        value = value * 16 + std::uint64_t(digit);
        // More than 32 bits is no number of the platform's either.
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    return ColourValue(std::uint32_t(value));
}

bool ColourNear(ColourValue a, ColourValue b, int tolerance) {
    // In 64 bits, so b ± tolerance cannot overflow near the ends of the int range.
    std::int64_t low = std::int64_t(b) - tolerance;
    std::int64_t high = std::int64_t(b) + tolerance;
    return low <= a && a <= high;
}

std::string colourHex(ColourValue colour, int digits) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    auto bits = std::uint32_t(colour);
    std::string text;
    // The shift is tested first because shifting 32 bits by 32 is undefined. Zero yields no digits
    // here and is left to the padding: 0 with 6 digits gives "000000".
    for (int shift = 0; shift < 32 && (bits >> shift) != 0; shift += 4)
        text.insert(text.begin(), Digits[(bits >> shift) & 0xF]);
    if (int(text.size()) < digits)
        text.insert(0, std::size_t(digits - int(text.size())), '0');
    return text;
}

} // namespace terravik
