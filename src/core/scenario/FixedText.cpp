#include "core/scenario/FixedText.h"

#include "core/text/Cp1251.h"

#include <algorithm>

namespace terravik {

std::string_view fixedTextBytes(const std::uint8_t* field, std::size_t capacity) {
    std::size_t length = std::min<std::size_t>(field[0], capacity);
    return {reinterpret_cast<const char*>(field + 1), length};
}

std::string readFixedText(const std::uint8_t* field, std::size_t capacity) {
    return decodeCp1251(fixedTextBytes(field, capacity));
}

void writeFixedText(std::uint8_t* field, std::size_t capacity, std::string_view utf8) {
    // Every character of the code page is one byte, so cutting the encoded text cuts
    // characters.
    std::string bytes = encodeCp1251(utf8);
    if (bytes.size() > capacity)
        bytes.resize(capacity);
    field[0] = static_cast<std::uint8_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), field + 1);
}

} // namespace terravik
