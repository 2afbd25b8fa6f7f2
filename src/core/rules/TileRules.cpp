/*
 * Converts the tile rules between their text form and TileRuleTable. ReadTileRules loads the file
 * and passes its bytes to parseTileRules, which takes lines strictly in order, five to a rule;
 * formatTileRules writes the same layout back. Entries are located by line count alone, so the
 * reader and the writer must agree on the number of lines per rule. The first field that is not a
 * number ends the parse with an error, and the partly filled table is dropped.
 */
#include "core/rules/TileRules.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

#include <cstdio>

namespace terravik {

namespace {

constexpr std::size_t ShownFieldLength = 20;

// A whole number the way the rule file writes one: optional sign, decimal digits.
std::optional<long> parseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // At most nine digits keeps the value within 999999999, which fits even a 32-bit long, so the
    // loop below cannot overflow. An empty field or a lone sign also stops here.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Right-aligned fields such as "  7" need this before parseDecimal, which accepts no blanks.
// Blanks inside a field go too, so "1 2" reads as 12.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t')
            out.push_back(c);
    return out;
}

} // namespace

Result<TileRuleTable> parseTileRules(std::string_view text, const std::string& fileName) {
    TextLineReader lines(text);
    TileRuleTable table;
    // The field as the user's text, and no longer than a line of a message box: a tile line
    // can be as long as the whole file.
    auto invalid = [&](int entry, int lineNumber, const std::string& field) {
        return Error(INTERFACE_TEXT("core", "Файл правил \"") + fileName +
                     INTERFACE_TEXT("core", "\", правило ") + std::to_string(entry) +
                     INTERFACE_TEXT("core", ", строка ") + std::to_string(lineNumber) + ": \"" +
                     utf8Left(decodeCp1251(field), ShownFieldLength) +
                     INTERFACE_TEXT("core", "\" не является целым числом"));
    };
    for (int k = 1; k <= TileRuleCount; ++k) {
        TTileRule& rule = table.rule(k);
        int firstLine = (k - 1) * 5 + 1;
        std::string tileText = withoutBlanks(lines.next());
        auto tile = parseDecimal(tileText);
        if (!tile)
            return invalid(k, firstLine, tileText);
        rule.Tile = static_cast<std::uint16_t>(*tile);
        for (int row = 1; row <= 3; ++row) {
            std::string line = lines.next();
            // Exactly nine characters keep the substr calls below in range. A short line gives
            // blank fields, which parseDecimal refuses under this row's line number; anything past
            // the ninth character is ignored.
            line.resize(9, ' ');
            for (int column = 1; column <= 3; ++column) {
                // Fields are cut by position, not by separators: column 2 takes characters 3 to 5,
                // counted from 0, so "  1 12255" gives 1, 12 and 255.
                std::string field =
                    withoutBlanks(std::string_view(line).substr((column - 1) * 3, 3));
                auto value = parseDecimal(field);
                if (!value)
                    return invalid(k, firstLine + row, field);
                // Only the low byte is kept: 300 is stored as 44 and -1 as 255.
                rule.set(column, row, static_cast<std::uint16_t>(*value & 0xFF));
            }
        }
        // The separator is consumed to keep the line count in step; its content is not looked at.
        lines.next(); // separator
    }
    return table;
}

Result<TileRuleTable> ReadTileRules(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, MaxTextFileSize);
    if (!bytes)
        return bytes.error();
    return parseTileRules(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        path.string());
}

std::string formatTileRules(const TileRuleTable& table) {
    std::string out;
    char field[8];
    for (int k = 1; k <= TileRuleCount; ++k) {
        const TTileRule& rule = table.rule(k);
        out += std::to_string(rule.Tile) + "\r\n";
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 3; ++column) {
                // The mask limits the value to 255, so each field is exactly three characters
                // wide, as the fixed-position reader requires, and fits the buffer.
                std::snprintf(field, sizeof field, "%3u", unsigned(rule.at(column, row) & 0xFF));
                out += field;
            }
            out += "\r\n";
        }
        out += "-\r\n";
    }
    return out;
}

} // namespace terravik
