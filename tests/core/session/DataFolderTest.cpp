/*
 * Checks how the editor and the tool choose between the user's data folder and the installed one,
 * and how the user's copies follow an update. The fixture lays out a small installation, a data
 * home and a working directory. A test calls start() to act as one launch of the editor, changes
 * files on either side and calls start() again. What the second launch does depends on the copy
 * record the first one left in the user's folder, which tells untouched copies from files the user
 * changed.
 */
#include "core/session/DataFolder.h"

#include "core/session/InstalledCopies.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

// mapkraft.ini as 1.1 installed it, whose first start copied the whole folder.
constexpr char EarlierConfiguration[] = "[Files]\r\nIcons=terrain.bmp\r\nUnits=units.bmp\r\n"
                                        "IconHOW=Icons.how\r\n\r\n[Scenarios]\r\nDir=\\Scenario\r\n"
                                        "Scenario=islands.scn\r\n";

// A prefix with an installed data folder, the user's data home and a working directory that
// is no data folder.
class DataFolderChoice : public testing::TempFolderTest {
protected:
    // The user's folder home/terravik is left out on purpose, so a test can see whether a start
    // creates it.
    void SetUp() override {
        for (const char* name : {"usr/bin", "usr/share/terravik/Scenario", "home", "work"})
            fs::create_directories(file(name));
        install("mapkraft.ini", "[Scenarios]\r\nScenario=islands.scn\r\n");
        install("Icons.how", "installed rules");
        install("race.nm", "installed races");
        install("Scenario/islands.scn", "installed scenario");
        install("Scenario/islands.map", "installed map");
    }

    // Calling this again after a start plays the part of an update that replaces an installed
    // file.
    void install(const std::string& name, std::string_view text) {
        writeText("usr/share/terravik/" + name, text);
    }
    void writeOwn(const std::string& name, std::string_view text) {
        // The user's folder may not exist yet, as tests also write here before the first start.
        fs::create_directories(file("home/terravik/" + name).parent_path());
        writeText("home/terravik/" + name, text);
    }
    std::string own(const std::string& name) const { return readText("home/terravik/" + name); }
    bool ownHas(const std::string& name) const { return fs::exists(file("home/terravik/" + name)); }

    // The order is working directory, program directory, user data home. The installed folder is
    // found from the program directory: usr/bin leads to usr/share/terravik.
    DataFolderPlaces places() const { return {file("work"), file("usr/bin"), file("home")}; }
    DataFolders folders() const { return {userFolder(), file("usr/share/terravik")}; }
    fs::path userFolder() const { return file("home/terravik"); }

    void start() {
        auto chosen = prepareEditorDataFolder(places());
        // A failed ASSERT leaves only this helper, so the test that called it still runs on.
        ASSERT_TRUE(chosen.ok()) << chosen.message();
        EXPECT_EQ(chosen->own, userFolder());
        EXPECT_EQ(chosen->installed, file("usr/share/terravik"));
    }
    // What the user reads for `name`: "installed" or "own".
    std::string source(const std::string& name) const {
        fs::path found = findDataFile(folders(), name);
        // The two folders share no prefix beyond the test folder, so the start of the path is
        // enough to tell them apart.
        return found.string().starts_with(userFolder().string()) ? "own" : "installed";
    }
};

TEST_F(DataFolderChoice, TheFirstStartCopiesOnlyWhatTheEditorWritesInPlace) {
    start();
    EXPECT_EQ(own("race.nm"), "installed races");
    EXPECT_EQ(own("Scenario/islands.scn"), "installed scenario");
    EXPECT_EQ(own("Scenario/islands.map"), "installed map");
    EXPECT_FALSE(ownHas("mapkraft.ini"));
    EXPECT_FALSE(ownHas("Icons.how"));
    CopyRecord record = readCopyRecord(userFolder());
    // One entry for each file copied: race.nm and the two files of the sample scenario.
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(record["race.nm"], copiedFileOf(readBytes("usr/share/terravik/race.nm")));

    EXPECT_EQ(source("mapkraft.ini"), "installed");
    // Data files are found whatever the case of their names: Icons.how is asked for as ICONS.HOW.
    EXPECT_EQ(source("ICONS.HOW"), "installed");
    writeOwn("icons.how", "my rules");
    EXPECT_EQ(source("Icons.how"), "own") << "a file of the user's goes before the installed";
    EXPECT_EQ(source("nothing.dat"), "own") << "a file found nowhere is named in the user's";
}

// Two installed versions: the second changes every file and adds a sample; what the user
// changed stays, everything else follows the update.
TEST_F(DataFolderChoice, AnUpdateReachesTheUserAndTheUsersChangesStay) {
    start();
    // These bytes no longer match the ones recorded at the first start, which is what makes the
    // file the user's.
    writeOwn("race.nm", "my races");
    install("race.nm", "races 2");
    install("Icons.how", "rules 2");
    install("Scenario/islands.scn", "scenario 2");
    install("Scenario/islands.map", "map 2");
    install("Scenario/north.scn", "new sample");
    start();
    EXPECT_EQ(own("race.nm"), "my races");
    EXPECT_EQ(source("race.nm"), "own");
    EXPECT_EQ(own("Scenario/islands.scn"), "scenario 2");
    EXPECT_EQ(own("Scenario/islands.map"), "map 2");
    // A sample that was not there at the first start is copied by a later one.
    EXPECT_EQ(own("Scenario/north.scn"), "new sample");
    EXPECT_EQ(source("Icons.how"), "installed");

    // The user's copy is never refreshed again, though it is still listed.
    install("race.nm", "races 3");
    start();
    EXPECT_EQ(own("race.nm"), "my races");
}

TEST_F(DataFolderChoice, AScenarioTheUserChangedInOneFileIsTheUsersInAll) {
    start();
    writeOwn("Scenario/islands.map", "my map");
    // Both installed files change, so an update that judged each file alone would replace the
    // .scn. That would pair a new descriptor with the user's own map.
    install("Scenario/islands.scn", "scenario 2");
    install("Scenario/islands.map", "map 2");
    start();
    EXPECT_EQ(own("Scenario/islands.map"), "my map");
    EXPECT_EQ(own("Scenario/islands.scn"), "installed scenario");
}

// A save adds an army file the sample had none of; the other files may keep their bytes.
TEST_F(DataFolderChoice, AFileTheUserAddedBesideASampleMakesItTheirs) {
    start();
    // This file is neither installed nor recorded. It counts because it shares the name islands
    // with the sample.
    writeOwn("Scenario/islands.uts", "my armies");
    install("Scenario/islands.scn", "scenario 2");
    start();
    EXPECT_EQ(own("Scenario/islands.scn"), "installed scenario");
}

TEST_F(DataFolderChoice, ARemovedCopyStaysRemoved) {
    start();
    fs::remove(file("home/terravik/Scenario/islands.scn"));
    fs::remove(file("home/terravik/Scenario/islands.map"));
    fs::remove(file("home/terravik/race.nm"));
    // The new bytes would be a reason to copy the map again, yet a listed copy that is gone is
    // taken as removed by the user.
    install("Scenario/islands.map", "map 2");
    start();
    EXPECT_FALSE(ownHas("Scenario/islands.scn"));
    EXPECT_FALSE(ownHas("Scenario/islands.map"));
    EXPECT_FALSE(ownHas("race.nm"));
    // With the copy gone, reading falls back to the installed file.
    EXPECT_EQ(source("race.nm"), "installed");
}

// A folder an earlier release made holds a copy of everything and no record: a copy with the
// installed bytes or with those the earlier release installed is untouched, anything else is
// the user's.
TEST_F(DataFolderChoice, CopiesMadeBeforeTheRecordAreToldByTheirBytes) {
    // These bytes differ from the installed mapkraft.ini, so this copy can be recognised only by
    // the configuration of the earlier release.
    writeOwn("mapkraft.ini", EarlierConfiguration);
    writeOwn("Icons.how", "installed rules");
    writeOwn("race.nm", "my races");
    writeOwn("Scenario/islands.scn", "installed scenario");
    writeOwn("Scenario/islands.map", "installed map");
    // No start has run yet: the lookup itself passes over an untouched copy, without a record and
    // without removing it.
    EXPECT_EQ(source("mapkraft.ini"), "installed") << "the tool, which writes nothing, too";
    EXPECT_EQ(source("race.nm"), "own");

    start();
    // Untouched copies of files that are no longer copied are removed, so later updates of the
    // installed ones reach the user.
    EXPECT_FALSE(ownHas("mapkraft.ini"));
    EXPECT_FALSE(ownHas("Icons.how"));
    EXPECT_EQ(own("race.nm"), "my races");
    EXPECT_EQ(own("Scenario/islands.scn"), "installed scenario");
    // An untouched scenario is taken into the record and can follow updates from now on. The
    // changed race.nm stays out of it.
    EXPECT_TRUE(readCopyRecord(userFolder()).contains("Scenario/islands.map"));
    EXPECT_FALSE(readCopyRecord(userFolder()).contains("race.nm"));

    // A configuration of the user's stays, and is read.
    writeOwn("mapkraft.ini", "[Scenarios]\r\nScenario=mine.scn\r\n");
    start();
    EXPECT_EQ(source("mapkraft.ini"), "own");
}

TEST_F(DataFolderChoice, AnUnreadableRecordLineLeavesItsFileToTheUser) {
    start();
    // This replaces the whole record, so no copy is known any longer.
    writeOwn(CopyRecordFileName, "zz 3 race.nm\n");
    install("race.nm", "races 2");
    EXPECT_TRUE(readCopyRecord(userFolder()).empty());
    start();
    // The copy also differs from the installed "races 2", so its bytes cannot prove it untouched
    // and it is kept.
    EXPECT_EQ(own("race.nm"), "installed races") << "no longer known as a copy";
}

TEST_F(DataFolderChoice, TheWorkingDirectoryWinsWhenItIsADataFolderOrNothingIsInstalled) {
    DataFolderPlaces inDataFolder = places();
    // The name alone marks a data folder, in any case and even when the file is empty.
    writeText("work/MAPKRAFT.INI", "");
    DataFolderPlaces notInstalled = places();
    notInstalled.workingDir = file("home");
    // From work the installed folder would be share/terravik beside it, which does not exist, so
    // nothing counts as installed.
    notInstalled.programDir = file("work");
    for (const DataFolderPlaces& given : {inDataFolder, notInstalled}) {
        auto chosen = prepareEditorDataFolder(given);
        ASSERT_TRUE(chosen.ok()) << chosen.message();
        EXPECT_EQ(chosen->own, given.workingDir);
        EXPECT_EQ(chosen->installed, "");
        EXPECT_EQ(toolDataFolders(given).own, given.workingDir);
    }
    // Neither choice needed the user's folder, so none was made.
    EXPECT_FALSE(fs::exists(userFolder()));

    // The user's own folder with a mapkraft.ini of the user's is still the user's folder.
    writeOwn("mapkraft.ini", "[Scenarios]\r\n");
    DataFolderPlaces inUserFolder = places();
    // This folder also holds a mapkraft.ini, but being the user's folder comes first. Treated as a
    // plain data folder it would lose the installed files behind it.
    inUserFolder.workingDir = userFolder();
    EXPECT_EQ(toolDataFolders(inUserFolder).installed, file("usr/share/terravik"));
    // So it is when named: a folder given stands alone, the user's has the installed behind it.
    EXPECT_EQ(givenDataFolders(userFolder(), places()).installed, file("usr/share/terravik"));
    EXPECT_EQ(givenDataFolders(file("work"), places()).installed, "");
}

TEST_F(DataFolderChoice, TheToolReadsBothFoldersAndWritesNothing) {
    DataFolders tool = toolDataFolders(places());
    EXPECT_EQ(tool.own, userFolder());
    EXPECT_EQ(tool.installed, file("usr/share/terravik"));
    EXPECT_EQ(source("race.nm"), "installed");
    EXPECT_FALSE(fs::exists(userFolder()));
}

TEST_F(DataFolderChoice, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    // A regular file where the folder should be makes creating the folder fail.
    writeText("home/terravik", "a file in the way");
    auto chosen = prepareEditorDataFolder(places());
    ASSERT_FALSE(chosen.ok());
    EXPECT_NE(chosen.message().find(userFolder().string()), std::string::npos) << chosen.message();
    EXPECT_EQ(readText("home/terravik"), "a file in the way");

    DataFolderPlaces homeless = places();
    // Without a data home there is no place for the user's copies, and the working directory is no
    // data folder to fall back on.
    homeless.userDataHome.clear();
    EXPECT_FALSE(prepareEditorDataFolder(homeless).ok());
}

TEST(DataFolderPlaces, TheUserDataHomeFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    // An absolute first value wins. A relative or empty one counts as unset and gives .local/share
    // under the home directory, and without an absolute home the result is empty.
    for (const Case& c :
         {Case{"/data", "/home/a", "/data"}, Case{"data", "/home/a", "/home/a/.local/share"},
          Case{"", "/home/a", "/home/a/.local/share"},
          Case{nullptr, "/home/a", "/home/a/.local/share"}, Case{nullptr, nullptr, ""},
          Case{nullptr, "relative", ""}}) {
        EXPECT_EQ(userDataHomeFrom(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
    EXPECT_EQ(installedDataFolder("/opt/terravik/bin"), "/opt/terravik/share/terravik");
    EXPECT_EQ(installedDataFolder(""), "");
}

} // namespace
} // namespace terravik
