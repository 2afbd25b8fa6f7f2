/*
 * Keeps one earlier version of each of two scenario files, adds a damaged entry, and checks the
 * order of the rows, the shortened paths and the refusal to read the damaged one.
 */
#include "core/dialogs/PreviousVersionsForm.h"

#include "core/recovery/LocalTime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// Two scenarios with earlier versions: the open one's come first whatever their age, and the
// paths inside the home folder are shown short.
TEST(PreviousVersionsForm, TheOpenScenariosVersionsComeFirstAndHomeShowsAsTilde) {
    test::TempFolder home;
    BackupStore store(home.file("backups"), 5);
    // The version of open.scn is kept first and is therefore the older; sorting by age alone would
    // put other.scn above it.
    for (const char* name : {"open.scn", "other.scn"}) {
        home.write(name, std::string("[Files]\r\nMap=none.map\r\n; ") + name + "\r\n");
        std::filesystem::last_write_time(home.file(name),
                                         std::filesystem::file_time_type::clock::now());
        ASSERT_TRUE(store.keepPreviousVersion(home.file(name)));
    }
    // A folder with nothing in it stands for a version that cannot be read. It still gets a row,
    // with a dash for its time and a problem text.
    std::filesystem::create_directories(home.file("backups/damaged/20000101-000000-000000"));

    PreviousVersionsForm form(store, home.file("open.scn"), home.path());
    ASSERT_EQ(form.rows().size(), 3u);
    EXPECT_EQ(form.rows()[0].scenario, "~/open.scn");
    EXPECT_TRUE(form.rows()[0].ofOpenScenario);
    EXPECT_EQ(form.rows()[1].scenario, "~/other.scn");
    EXPECT_FALSE(form.rows()[1].ofOpenScenario);
    EXPECT_EQ(form.rows()[0].problem, "");
    EXPECT_NE(form.rows()[0].saved, "—");
    EXPECT_EQ(form.rows()[2].saved, "—");
    EXPECT_NE(form.rows()[2].problem, "");
    auto refused = form.read(2);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("оставлена на месте"), std::string::npos) << refused.message();
    // Refusing to read a damaged version must not delete it, as the message promises.
    EXPECT_TRUE(std::filesystem::exists(home.file("backups/damaged/20000101-000000-000000")));
}

} // namespace
} // namespace terravik
