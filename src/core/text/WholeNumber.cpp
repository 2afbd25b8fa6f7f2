/*
 * Trims a typed number, rewrites its "$" form and leaves the conversion to the profile reader's
 * parser, so both accept the same spellings.
 */
#include "core/text/WholeNumber.h"

#include "core/common/InterfaceText.h"
#include "core/text/IniDocument.h"

namespace terravik {

std::string trimmedText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

Result<std::int32_t> parseWholeNumber(std::string_view text) {
    std::string trimmed = trimmedText(text);
    std::string spelled = trimmed;
    // "$1F" is parsed as "0x1F"; the trimmed text stays untouched so that the error quotes what
    // was typed.
    if (!spelled.empty() && spelled.front() == '$')
        spelled = "0x" + spelled.substr(1);
    if (auto number = parseProfileInteger(spelled))
        return *number;
    return Error("\"" + trimmed + INTERFACE_TEXT("core", "\" не является целым числом"));
}

} // namespace terravik
