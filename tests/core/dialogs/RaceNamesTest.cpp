/*
 * Checks that race names read from a given folder stop at eleven and that a folder without the
 * file gives an empty list.
 */
#include "core/dialogs/ArmyTexts.h"
#include "core/text/Cp1251.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(ArmyRaceNames, ReadsUpToElevenLinesFoundWithoutRegardToCase) {
    test::TempFolder folder;
    EXPECT_TRUE(readRaceNames(folder.path()).empty()) << "no file, no names";

    std::string text;
    // Thirteen lines are two more than may be returned, so names[10] is the last one kept.
    for (int r = 0; r < 13; ++r)
        text += "Раса " + std::to_string(r) + "\r\n";
    folder.write("RACE.NM", encodeCp1251(text));
    auto names = readRaceNames(folder.path());
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "Раса 0");
    EXPECT_EQ(names[10], "Раса 10");
}

} // namespace
} // namespace terravik
