/*
 * Writes and reads the small key=value records kept beside the editor's copies. formatManifest
 * escapes the values and ends each line with a line break; parseManifest relies on both to split
 * lines and to notice a record cut short.
 */
#include "core/recovery/ManifestText.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"

namespace terravik {

namespace {

// The percent sign is escaped as well, or a value holding a literal "%0A" would come back as a
// line break: "50%0A" is written "50%250A".
std::string escaped(std::string_view value) {
    std::string text;
    for (char c : value) {
        if (c == '%')
            text += "%25";
        else if (c == '\n')
            text += "%0A";
        else if (c == '\r')
            text += "%0D";
        else
            text += c;
    }
    return text;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            value += text[i];
            continue;
        }
        // At the end of the text this is shorter than two characters, matches no code, and the
        // value is refused.
        std::string_view code = text.substr(i + 1, 2);
        if (code == "25")
            value += '%';
        else if (code == "0A")
            value += '\n';
        else if (code == "0D")
            value += '\r';
        else
            return std::nullopt;
        i += 2;
    }
    return value;
}

Error unreadable(const std::filesystem::path& file, const std::string& what) {
    return Error(describeFile(file) + ": " + what);
}

} // namespace

std::string formatManifest(std::string_view kind, const ManifestFields& fields) {
    std::string text(kind);
    text += '\n';
    for (const auto& [key, value] : fields)
        text += key + "=" + escaped(value) + "\n";
    return text;
}

Result<std::map<std::string, std::string>>
parseManifest(std::string_view text, std::string_view kind, const std::filesystem::path& file) {
    std::size_t end = text.find('\n');
    // The whole first line must match, so a kind ending in "1" does not accept one ending in "10".
    if (end == std::string_view::npos || text.substr(0, end) != kind)
        return unreadable(file, fillText(INTERFACE_TEXT("core", "это не запись Terravik \"%1\""),
                                         {std::string(kind)}));
    std::map<std::string, std::string> fields;
    int lineNumber = 1;
    for (std::size_t start = end + 1; start < text.size(); start = end + 1) {
        ++lineNumber;
        end = text.find('\n', start);
        // A last line without its line break was cut short, and its value may be only half there.
        if (end == std::string_view::npos)
            return unreadable(file, fillText(INTERFACE_TEXT("core", "запись оборвана на строке %1"),
                                             {std::to_string(lineNumber)}));
        std::string_view line = text.substr(start, end - start);
        // Only the first '=' splits the line, so "folder=/a=b" gives "/a=b". Keys are written
        // unescaped and must therefore hold neither '=' nor a line break.
        std::size_t equals = line.find('=');
        auto value =
            equals == std::string_view::npos ? std::nullopt : unescaped(line.substr(equals + 1));
        if (equals == 0 || !value)
            return unreadable(file, fillText(INTERFACE_TEXT("core", "строка %1 не читается"),
                                             {std::to_string(lineNumber)}));
        fields[std::string(line.substr(0, equals))] = *value;
    }
    return fields;
}

} // namespace terravik
