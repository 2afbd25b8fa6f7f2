#pragma once

#include "core/common/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace terravik {

// A number field read as the platform reads one: optional sign and decimal digits (or "$" or
// "0x" and hexadecimal digits), within 32 bits; blanks around it are ignored. Anything else is
// the conversion error the user sees.
Result<std::int32_t> parseWholeNumber(std::string_view text);

// Blanks and tabs removed from both ends.
std::string trimmedText(std::string_view text);

} // namespace terravik
