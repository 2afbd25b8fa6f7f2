#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace terravik {

// Names in the game's records are a length byte followed by `capacity` bytes of
// Windows-1251 text. A foreign file may carry a length above the capacity: it is never
// followed past the field.

// The text bytes of the field, as stored (Windows-1251).
std::string_view fixedTextBytes(const std::uint8_t* field, std::size_t capacity);

// The text of the field in UTF-8.
std::string readFixedText(const std::uint8_t* field, std::size_t capacity);

// Stores the first `capacity` characters of a UTF-8 text; the bytes after the new length
// keep what they held.
void writeFixedText(std::uint8_t* field, std::size_t capacity, std::string_view utf8);

} // namespace terravik
