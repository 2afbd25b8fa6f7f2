/*
 * Checks which shared data files are reported missing from a folder, first with none there and
 * then with names changed by the configuration.
 */
#include "core/app/SharedDataFiles.h"

#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class SharedDataFiles : public testing::TempFolderTest {
protected:
    void writeAll(const std::vector<std::string>& names) const {
        // The content is a mere filler: the check passes these files on their presence alone.
        for (const std::string& name : names)
            writeText(name, "x");
    }
};

TEST_F(SharedDataFiles, AnEmptyFolderLacksEveryRequiredFileAndSaysWhereDataComesFrom) {
    EXPECT_EQ(missingSharedDataFiles(folder()),
              (std::vector<std::string>{"armies.dat", "Icons.how", "Army.nm", "terrain.bmp",
                                        "units.bmp", "flags.bmp", "Roads.bmp"}));
    std::string report = missingSharedDataReport(folder());
    for (const char* part : {"armies.dat, Icons.how, Army.nm", "terravik-datagen ПАПКА",
                             "./setup editor", folder().c_str()})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
}

// Found as start-up finds them: letter case does not count, and mapkraft.ini renames the
// sheets and the rule file.
TEST_F(SharedDataFiles, NamesFollowTheConfigurationAndIgnoreLetterCase) {
    // The configured path has a backslash and small letters, yet it has to match Art/LAND.bmp
    // below.
    writeText("MAPKRAFT.INI", "[Files]\r\nIcons=art\\land.bmp\r\nIconHOW=rules.how\r\n");
    std::filesystem::create_directory(folder() / "Art");
    writeAll({"ARMIES.DAT", "army.nm", "Art/LAND.bmp", "units.bmp", "Flags.BMP"});
    // The renamed rule file is asked for in place of Icons.how, while Roads.bmp, not renamed,
    // keeps its default name.
    EXPECT_EQ(missingSharedDataFiles(folder()),
              (std::vector<std::string>{"rules.how", "Roads.bmp"}));
    writeAll({"rules.how", "roads.bmp"});
    EXPECT_TRUE(missingSharedDataFiles(folder()).empty());
    EXPECT_EQ(missingSharedDataReport(folder()), "");
}

} // namespace
} // namespace terravik
