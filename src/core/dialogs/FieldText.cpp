/*
 * Trims typed text and reads it as a number from 0 to 999999999; "70 " gives 70, while a sign or
 * an inner space is refused.
 */
#include "core/dialogs/FieldText.h"

#include "core/common/InterfaceText.h"

namespace terravik {

namespace {

constexpr std::size_t MaxDigits = 9; // stays inside a 32-bit int

// Without the unsigned cast, bytes of Cyrillic letters could be negative and count as blanks.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string trimmedField(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

Result<int> readWholeNumber(std::string_view text) {
    std::string digits = trimmedField(text);
    auto refuse = [&] {
        return Error("\"" + digits + INTERFACE_TEXT("core", "\" не является целым числом"));
    };
    // Leading zeros count towards the limit, so ten digits are refused whatever their value.
    if (digits.empty() || digits.size() > MaxDigits)
        return refuse();
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return refuse();
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace terravik
