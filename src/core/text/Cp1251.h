#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace terravik {

// The game's texts are Windows-1251; inside the program text is UTF-8.
// Every byte value decodes to one code point and encodes back to the same byte
// (0x98, which the code page leaves unassigned, stands for U+0098).
std::string decodeCp1251(std::string_view bytes);

// Characters the code page cannot hold become '?'; invalid UTF-8 bytes too.
std::string encodeCp1251(std::string_view utf8);

// The first character (as UTF-8) of the text that the code page cannot hold, or nothing
// when the whole text encodes as it stands.
std::optional<std::string> firstCharacterOutsideCp1251(std::string_view utf8);

// The number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

// The first `count` characters of a UTF-8 text.
std::string utf8Left(std::string_view utf8, std::size_t count);

} // namespace terravik
