/*
 * Turns a chain of calls into indented JSON text on a stream. The state is a stack with one flag
 * for each open object or array, telling whether it has items yet, and a flag saying that a key is
 * waiting for its value. Keys, values and opening brackets all pass through beforeValue, which
 * decides from that state whether a comma and a new line are due; close pops the stack. Callers
 * must match each opening call with its closing one and give a key before each value in an object.
 */
#include "app/cli/JsonWriter.h"

#include <array>

namespace terravik::cli {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when there is none there:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    // char may be signed, and then bytes from 0x80 up would compare as negative numbers; the cast
    // keeps the range tests below right.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of one-byte characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte is where overlong forms and surrogates show. ED A0 80 would encode the
        // surrogate U+D800, but A0 is above the limit 9F set here, so the sequence is refused.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first so that a sequence cut off by the end of the text is refused
    // before its missing bytes are read.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

std::string JsonWriter::quoted(std::string_view text) {
    constexpr std::array<char, 16> Hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string result = "\"";
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            result += ReplacementCharacter;
            // Only the one bad byte is skipped, so a valid character right after it survives: E2
            // followed by "A" gives the replacement character and then "A".
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            result += '\\';
            result += char(c);
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\r') {
            result += "\\r";
        } else if (c == '\t') {
            result += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            result += "\\u00";
            result += Hex[c >> 4];
            result += Hex[c & 0xF];
        } else {
            result.append(text.substr(i, length));
        }
        i += length;
    }
    return result + "\"";
}

void JsonWriter::newLine() {
    m_out << "\n" << std::string(2 * m_levelHasItems.size(), ' ');
}

void JsonWriter::beforeValue() {
    // The comma and line break were already written before the key, so its value stays on the same
    // line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // The outermost value has no container, hence no comma, line break or flag to set.
    if (m_levelHasItems.empty())
        return;
    if (m_levelHasItems.back())
        m_out << ",";
    m_levelHasItems.back() = true;
    newLine();
}

void JsonWriter::open(char bracket) {
    // This must run before the push, so that the comma and the "has items" mark go to the
    // enclosing level and not to the new one.
    beforeValue();
    m_out << bracket;
    m_levelHasItems.push_back(false);
}

void JsonWriter::close(char bracket) {
    // The flag is read before the pop and the line break written after it, so the bracket lines up
    // with the level outside. An empty container gets no line break and prints as {} or []. At
    // least one level must be open.
    bool hadItems = m_levelHasItems.back();
    m_levelHasItems.pop_back();
    if (hadItems)
        newLine();
    m_out << bracket;
    if (m_levelHasItems.empty())
        m_out << "\n"; // the document is complete
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    m_out << quoted(name) << ": ";
    // Set only after the key is written, since beforeValue clears the flag and would otherwise
    // leave out the comma and line break before the key.
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    m_out << quoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    beforeValue();
    m_out << number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    m_out << (flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_out << "null";
    return *this;
}

} // namespace terravik::cli
