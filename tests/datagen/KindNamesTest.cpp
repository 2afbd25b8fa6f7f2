/*
 * Checks the generated list of army kinds as raw bytes first, for its line ends, and then as
 * decoded names, for their count, order, uniqueness and length.
 */
#include "GeneratedData.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

#include <gtest/gtest.h>
#include <set>

namespace terravik::datagen::tests {
namespace {

TEST(KindNames, ListTheFifteenArmyKindsInCp1251) {
    // Below two bytes, size() - 2 would wrap around and substr would throw, hence the ASSERT.
    std::string bytes = GeneratedData::instance().bytes("Army.nm");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'));
    std::vector<std::string> names;
    for (const std::string& line : splitLines(bytes))
        names.push_back(decodeCp1251(line));
    // Must stop the test on a mismatch, since the loop below indexes names.
    ASSERT_EQ(names.size(), 15u);
    const char* builtIn[] = {
        "Пехота",         "Артиллерия",      "ПВО",       "Танки",    "Истребитель",
        "Бомбардировщик", "Подводная лодка", "Транспорт", "Плавбаза", "Тральщик",
        "Эсминец",        "Крейсер",         "Линкор"};
    // Only the first 13 names are fixed; the last two need only be distinct and well formed.
    for (std::size_t i = 0; i < std::size(builtIn); ++i)
        EXPECT_EQ(names[i], builtIn[i]);
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 15u);
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        // Counts characters, not bytes: "Подводная лодка" is exactly 15 characters but 29 bytes in
        // UTF-8.
        EXPECT_LE(utf8Length(name), 15u) << name; // fits a unit-type name field
        EXPECT_EQ(name.find('?'), std::string::npos) << name;
    }
}

} // namespace
} // namespace terravik::datagen::tests
