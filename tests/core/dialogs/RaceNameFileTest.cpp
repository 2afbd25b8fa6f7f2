/*
 * Checks that race names are found in the current directory whatever the case of the file name,
 * and that the list made from them has eleven entries.
 */
#include "core/dialogs/RaceNameFile.h"

#include "core/text/Cp1251.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectory.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(RaceNameFile, ReadsFromTheWorkingDirectoryIgnoringCaseAndListsElevenRaces) {
    test::KeepWorkingDirectory keep;
    test::TempFolder folder;
    std::filesystem::current_path(folder.path());
    EXPECT_FALSE(readRaceNameFile().ok()) << "no file";

    std::string text;
    for (int r = 0; r < 13; ++r)
        text += (r == 2 ? std::string() : "Раса " + std::to_string(r)) + "\r\n";
    folder.write("RACE.NM", encodeCp1251(text));
    auto lines = readRaceNameFile();
    ASSERT_TRUE(lines.ok()) << lines.message();
    EXPECT_EQ(lines->size(), 13u);
    std::vector<std::string> items = raceListItems(*lines);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[2], "") << "an empty line is a race";
    EXPECT_EQ(items[10], "Раса 10");
}

} // namespace
} // namespace terravik
