#pragma once

#include "core/common/Result.h"

#include <string>
#include <string_view>

namespace terravik {

// The text of a field without the blanks (and control characters) around it.
std::string trimmedField(std::string_view text);

// A field read as a whole decimal number, as the dialogs read their number fields: digits
// only after trimming, else an error saying the text is not a whole number.
Result<int> readWholeNumber(std::string_view text);

} // namespace terravik
