/*
 * Checks the text form of the tile rule table: 319 entries of five lines, namely a tile number,
 * three rows of three fields, and a separator line whose content does not matter. Fields are cut
 * by position, three characters each, not split at blanks. Errors name the file and the rule or
 * line, and a formatted table must parse back to an equal one.
 */
#include "core/rules/TileRules.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

std::string entries(int count, const std::string& entry) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += entry;
    return text;
}

const std::string PlainEntry = "7\r\n  0  9 10\r\n 66 77  2\r\n  3  4  5\r\n--\r\n";

TEST(TileRules, ReadsFixedWidthFieldsColumnByColumn) {
    auto table = parseTileRules(entries(319, PlainEntry), "Icons.how");
    ASSERT_TRUE(table.ok()) << table.message();
    const TTileRule& rule = table->rule(319);
    EXPECT_EQ(rule.Tile, 7);
    EXPECT_EQ(rule.at(1, 1), 0);
    // The column comes first, then the row: with the two swapped this would be 66.
    EXPECT_EQ(rule.at(2, 1), 9);
    EXPECT_EQ(rule.at(3, 1), 10);
    EXPECT_EQ(rule.at(1, 2), 66);
    EXPECT_EQ(rule.at(3, 3), 5);
    EXPECT_EQ(rule.Pattern[1], 66); // stored column by column
}

TEST(TileRules, ShortLinesCountAsBlanksAndValuesKeepTheirLowByte) {
    // "1 2 3  4" is cut into "1 2", " 3 " and " 4", giving 12, 3 and 4, as blanks inside a field
    // are dropped. The second row ends in 999, which keeps its low byte, 231, and a lone \r ends
    // that row. The tile number is not cut to a byte and stays 300.
    auto table = parseTileRules(entries(319, "300\n1 2 3  4\n  1  2999\r  1  0 -1\n\n"), "x");
    ASSERT_TRUE(table.ok()) << table.message();
    const TTileRule& rule = table->rule(1);
    EXPECT_EQ(rule.Tile, 300);
    EXPECT_EQ(rule.at(1, 1), 12); // "1 2" within the first three characters
    EXPECT_EQ(rule.at(2, 1), 3);
    EXPECT_EQ(rule.at(3, 2), 999 & 0xFF);
    EXPECT_EQ(rule.at(3, 3), 255);
}

TEST(TileRules, ExtraEntriesAreIgnored) {
    auto table = parseTileRules(entries(319, PlainEntry) + "garbage\n", "x");
    EXPECT_TRUE(table.ok());
}

TEST(TileRules, TooFewEntriesFailOnTheFirstEmptyNumber) {
    auto table = parseTileRules(entries(318, PlainEntry), "Icons.how");
    ASSERT_FALSE(table.ok());
    EXPECT_NE(table.message().find("Icons.how"), std::string::npos);
    EXPECT_NE(table.message().find("правило 319"), std::string::npos);
}

TEST(TileRules, AFieldWithoutDigitsIsAnError) {
    std::string broken = "1\n  0  0  0\n  0 ab  0\n  0  0  0\n-\n";
    auto table = parseTileRules(broken + entries(318, PlainEntry), "Icons.how");
    ASSERT_FALSE(table.ok());
    EXPECT_NE(table.message().find("строка 3"), std::string::npos) << table.message();
    EXPECT_NE(table.message().find("\"ab\""), std::string::npos);
}

// A traded rule file can hold any bytes: the message shows them as text, cut short.
TEST(TileRules, TheBadFieldIsShownAsShortText) {
    // The whole first line is read as the tile number, 5001 bytes of it. Byte 0xC6 is Ж in
    // Windows-1251, and the message keeps 20 characters: that letter and 19 x's.
    std::string broken(5002, 'x');
    broken.front() = '\xC6';
    broken.back() = '\n';
    auto table = parseTileRules(broken, "Icons.how");
    ASSERT_FALSE(table.ok());
    EXPECT_NE(table.message().find("\"Ж" + std::string(19, 'x') + "\" не является"),
              std::string::npos)
        << table.message();
}

TEST(TileRules, FormattedTablesReadBack) {
    TileRuleTable table;
    for (int k = 1; k <= TileRuleCount; ++k) {
        // Tiles go up to 319 * 3 = 957, past one byte, while the pattern values are kept below 256
        // because parsing would drop their higher bits.
        table.rule(k).Tile = std::uint16_t(k * 3);
        for (int i = 0; i < 9; ++i)
            table.rule(k).Pattern[std::size_t(i)] = std::uint16_t((k * 9 + i) % 256);
    }
    auto read = parseTileRules(formatTileRules(table), "x");
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(*read, table);
}

} // namespace
} // namespace terravik
