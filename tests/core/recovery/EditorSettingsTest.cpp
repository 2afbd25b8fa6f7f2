/*
 * Checks how the text of the settings file becomes an autosave interval and a number of backups
 * kept, and what a first start without that file does. A bad or missing value is replaced by its
 * default and does not fail the reading.
 */
#include "core/recovery/EditorSettings.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(EditorSettings, AValueOutOfRangeOrUnreadableGivesTheDefault) {
    struct Case {
        const char* text;
        int autosaveSeconds;
        int backupsKept;
    };
    // Zero is a valid value for both settings and is not replaced, while -1, 101 backups and 86401
    // seconds, one more than a day, are. Section and key names match in any case. The last row has
    // no [Backups] section, so its 5 is the default.
    const Case cases[] = {
        {"", 60, 5},
        {"[Autosave]\r\nInterval=5\r\n[Backups]\r\nKept=12\r\n", 5, 12},
        {"[autosave]\r\ninterval=0\r\n[BACKUPS]\r\nkept=0\r\n", 0, 0},
        {"[Autosave]\r\nInterval=-1\r\n[Backups]\r\nKept=101\r\n", 60, 5},
        {"[Autosave]\r\nInterval=often\r\n[Backups]\r\nKept=\r\n", 60, 5},
        {"[Autosave]\r\nInterval=86401\r\n", 60, 5},
    };
    for (const Case& c : cases) {
        EditorSettings settings = EditorSettings::fromIni(IniDocument::parse(c.text));
        EXPECT_EQ(settings.autosaveSeconds, c.autosaveSeconds) << c.text;
        EXPECT_EQ(settings.backupsKept, c.backupsKept) << c.text;
    }
}

// A first start writes the file, so that the user finds what can be set, and reads it back.
TEST(EditorSettings, AMissingFileIsWrittenWithTheDefaults) {
    test::TempFolder config;
    const auto file = config.file("Terravik/settings.ini");
    EditorSettings first = readEditorSettings(file);
    EXPECT_EQ(first.autosaveSeconds, DefaultAutosaveSeconds);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(config.read("Terravik/settings.ini"), defaultEditorSettingsText());
    // An existing file is read, not overwritten with the defaults, and bare \n line ends will do.
    config.write("Terravik/settings.ini", "[Autosave]\nInterval=1\n");
    EXPECT_EQ(readEditorSettings(file).autosaveSeconds, 1);
}

} // namespace
} // namespace terravik
