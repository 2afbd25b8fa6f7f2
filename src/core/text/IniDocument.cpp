/*
 * Reads and edits INI text while keeping the lines it does not touch byte for byte. parse splits
 * the bytes into lines that hold their own endings, and serialize joins them again; no tree of
 * sections is built, so value and find scan from the top on each call. The lines stay in
 * Windows-1251 while callers use UTF-8, so names and values are encoded on the way in and decoded
 * on the way out. Changes stay in memory until IniFile::save, which IniFile's own write methods
 * call after each change.
 */
#include "core/text/IniDocument.h"

#include "core/common/FileIo.h"
#include "core/text/Cp1251.h"

#include <cerrno>
#include <limits>

namespace terravik {

namespace {

// Used when no line of the document has an ending to copy, as in a new file.
constexpr std::string_view NewFileLineEnding = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the argument's storage and lives no longer than that.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Case folding over Windows-1251 bytes: Latin and Cyrillic letters.
unsigned char foldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A' + 'a');
    if (c >= 0xC0 && c <= 0xDF)
        return static_cast<unsigned char>(c + 0x20);
    // Ё and ё lie outside the run of the other Cyrillic letters, so the offset of 0x20 does not
    // fit them.
    if (c == 0xA8)
        return 0xB8;
    return c;
}

bool sameName(std::string_view a, std::string_view b) {
    // One byte is one character here and folding keeps the length, so names of different sizes
    // cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(static_cast<unsigned char>(a[i])) !=
            foldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The section name of a "[name]" line, if it is one.
std::optional<std::string_view> sectionName(std::string_view line) {
    std::string_view text = trimmed(line);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    std::size_t close = text.find(']');
    // Without a closing bracket the name runs to the end of the line: "[Files" and "[Files] rest"
    // both give "Files".
    std::string_view inner =
        text.substr(1, close == std::string_view::npos ? text.size() - 1 : close - 1);
    return trimmed(inner);
}

// Both views point into the line they were cut from, so they must not be used after that line is
// changed or moved.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
    // The first '=' divides the line, so "a=b=c" has the value "b=c". A leading semicolon is not
    // special: it becomes part of the key, and ";Units=x" does not match "Units".
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

std::string_view unquoted(std::string_view value) {
    // Takes off one pair of quotes; the size test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
    IniDocument document;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            // The last line may lack an ending; the empty one is kept so that serialize adds
            // nothing.
            document.m_lines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        // A carriage return with a line feed is one ending, and either of them alone is one too,
        // so files with mixed endings survive a round trip.
        std::size_t endingSize =
            (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        document.m_lines.push_back({std::string(bytes.substr(start, end - start)),
                                    std::string(bytes.substr(end, endingSize))});
        start = end + endingSize;
    }
    return document;
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    std::string wantedSection = encodeCp1251(section);
    std::string wantedKey = encodeCp1251(key);
    bool inSection = false;
    bool sectionSeen = false;
    for (const Line& line : m_lines) {
        if (auto name = sectionName(line.text)) {
            if (sectionSeen && inSection)
                break; // only the first section of that name counts
            inSection = sameName(*name, wantedSection);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        // The first matching line wins when a key is repeated. A key with nothing after '=' gives
        // an empty string, not an absent value, so readString does not use its default for it.
        if (auto entry = keyLine(line.text); entry && sameName(entry->key, wantedKey))
            return decodeCp1251(unquoted(entry->value));
    }
    return std::nullopt;
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    if (auto found = value(section, key))
        return *found;
    return std::string(defaultValue);
}

std::optional<std::int32_t> parseProfileInteger(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The sign is already gone, so "-0x10" gives -16. A bare "0x" is too short to count as a
    // prefix; it is read as decimal and fails at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t number = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        number = number * base + digit;
        // Checked at each digit, so that a long text cannot overflow the 64-bit number. One more
        // than the maximum passes here, because -2147483648 needs the magnitude 2147483648; the
        // check after the loop refuses it without a minus.
        if (number > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > std::numeric_limits<std::int32_t>::max() ||
        number < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::int32_t IniDocument::readInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
    auto text = value(section, key);
    if (!text)
        return defaultValue;
    // Text that is not a number as a whole, such as "12px", gives the default, not its leading
    // digits.
    return parseProfileInteger(*text).value_or(defaultValue);
}

std::string IniDocument::lineEnding() const {
    // The first ending found stands for the whole document, so that added lines match the ones
    // already there.
    for (const Line& line : m_lines)
        if (!line.ending.empty())
            return line.ending;
    return std::string(NewFileLineEnding);
}

IniDocument::KeyPlace IniDocument::find(std::string_view section, std::string_view key) const {
    // Names must come encoded, since they are compared with the raw lines. A result with a section
    // but no key means that the key can be inserted there; with neither, the section is missing.
    KeyPlace place;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& text = m_lines[i].text;
        if (auto name = sectionName(text)) {
            if (place.section)
                break; // only the first section of that name counts
            if (sameName(*name, section)) {
                place.section = i;
                place.lastContent = i;
            }
            continue;
        }
        if (!place.section)
            continue;
        // Blank lines do not move this on, so a new key lands before the gap that sets off the
        // next section.
        if (!trimmed(text).empty())
            place.lastContent = i;
        if (auto entry = keyLine(text); entry && sameName(entry->key, key)) {
            place.key = i;
            return place;
        }
    }
    return place;
}

void IniDocument::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    writeKey(section, key, value, std::nullopt);
}

void IniDocument::writeStringAfter(std::string_view section, std::string_view key,
                                   std::string_view value, std::string_view precedingKey) {
    writeKey(section, key, value, precedingKey);
}

void IniDocument::writeKey(std::string_view section, std::string_view key, std::string_view value,
                           std::optional<std::string_view> precedingKey) {
    std::string wantedSection = encodeCp1251(section);
    std::string wantedKey = encodeCp1251(key);
    std::string encodedValue = encodeCp1251(value);
    std::string ending = lineEnding();
    KeyPlace place = find(wantedSection, wantedKey);
    if (place.key) {
        Line& line = m_lines[*place.key];
        // The key is a view into the text that the next statement replaces, so it is copied first.
        // Its spelling is kept: writing "units" over "Units = a" gives "Units=b".
        std::string keptKey(keyLine(line.text)->key);
        line.text = keptKey + "=" + encodedValue;
        if (line.ending.empty())
            line.ending = ending;
        return;
    }
    auto terminateLine = [&](std::size_t index) {
        // Without this, a line added after a last line that has no ending would run together with
        // it.
        if (m_lines[index].ending.empty())
            m_lines[index].ending = ending;
    };
    Line newKey{wantedKey + "=" + encodedValue, ending};
    if (place.section) {
        // New keys go after the section's last content. A preceding key moves the place right
        // behind itself, but only if this section has it.
        std::size_t after = place.lastContent;
        if (precedingKey)
            if (auto preceding = find(wantedSection, encodeCp1251(*precedingKey)).key)
                after = *preceding;
        terminateLine(after);
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(after + 1), newKey);
        return;
    }
    if (!m_lines.empty())
        terminateLine(m_lines.size() - 1);
    m_lines.push_back({"[" + wantedSection + "]", ending});
    m_lines.push_back(newKey);
}

void IniDocument::removeKey(std::string_view section, std::string_view key) {
    // Removes the first matching line only; the section's header stays even when no key is left,
    // and an absent key changes nothing.
    KeyPlace place = find(encodeCp1251(section), encodeCp1251(key));
    if (place.key)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*place.key));
}

void IniDocument::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

Result<IniFile> IniFile::open(const std::filesystem::path& path) {
    // An absent file opens as an empty document, so that settings can be written before the file
    // exists. A file that is there but cannot be read is an error instead, which keeps a later
    // save from starting with an empty document.
    if (isAbsent(path))
        return IniFile(path, IniDocument());
    auto bytes = readFileBytes(path, MaxTextFileSize);
    if (!bytes)
        return bytes.error();
    return IniFile(path, IniDocument::parse(std::string_view(
                             reinterpret_cast<const char*>(bytes->data()), bytes->size())));
}

Status IniFile::save() const {
    std::string text = m_document.serialize();
    return writeFileBytes(m_path, Bytes(text.begin(), text.end()));
}

Status IniFile::writeString(std::string_view section, std::string_view key,
                            std::string_view value) {
    m_document.writeString(section, key, value);
    // If saving fails, the new value stays in the document, and the next save writes it as well.
    return save();
}

Status IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    m_document.writeInteger(section, key, value);
    return save();
}

} // namespace terravik
