/*
 * Installs the build into a staging folder and tests the result as a user would meet it: the files
 * present, the command-line tool run through the shell, the editor's first start, an update and
 * the desktop's file types. The fixture holds one install that the cases share and must leave
 * unchanged, while each case gets its own scratch folder for working files and user data. Programs
 * are run through runShell with their paths quoted, and the start-up code is called directly.
 */
#include "core/common/FileIo.h"
#include "core/flows/Startup.h"
#include "core/session/DataFolder.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

// Gives the command's exit code, or -1 when the shell did not end normally. No exit code is
// negative, so a killed command cannot pass for one that merely failed.
int runShell(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Makes a path one shell word whatever characters it holds. A single quote is written as '\''
// because nothing can be escaped inside single quotes.
std::string quoted(const fs::path& path) {
    std::string result = "'";
    for (char c : path.string())
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The PNG header gives the picture's width and height, big-endian, at bytes 16 and 20.
std::pair<int, int> pngSize(const fs::path& path) {
    auto bytes = readFileBytes(path, 1 << 20);
    // The read at offset 20 takes bytes 20 to 23, so 24 bytes are the least that will do. The pair
    // of zeros matches none of the icon sizes, so an unreadable or short file fails the
    // comparison.
    if (!bytes || bytes->size() < 24)
        return {0, 0};
    // Puts four bytes together, highest first: 0, 0, 1, 0 gives 1 << 8 = 256.
    auto at = [&](std::size_t offset) {
        return int((*bytes)[offset]) << 24 | int((*bytes)[offset + 1]) << 16 |
               int((*bytes)[offset + 2]) << 8 | int((*bytes)[offset + 3]);
    };
    return {at(16), at(20)};
}

// The build installed once per test program into a staging prefix, as packagers do; ctest runs
// the program as one entry, so that its cases share the install.
class InstalledTree : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first case of the suite, when no fixture object exists
    // yet, which is why the folder and the status are static. An assertion is left to SetUp, so
    // the status is only stored here.
    static void SetUpTestSuite() {
        s_stage = new test::TempFolder;
        s_installStatus =
            runShell(quoted(TERRAVIK_CMAKE) + " --install " + quoted(TERRAVIK_BUILD_DIR) +
                     " --prefix " + quoted(s_stage->path()) + " >/dev/null");
    }
    // Runs after the last case, since the cases before it still read the staging folder.
    static void TearDownTestSuite() {
        delete s_stage;
        s_stage = nullptr;
    }
    // A fatal failure in SetUp keeps the body of the case from running, so a failed install is
    // reported as such in each case and not as a row of missing files.
    void SetUp() override { ASSERT_EQ(s_installStatus, 0) << "cmake --install failed"; }

    static fs::path stage() { return s_stage->path(); }
    static fs::path installedData() { return stage() / "share" / "terravik"; }
    // The working folder, the program's folder and the user's data home, in that order. Only the
    // program's folder lies in the shared stage; the other two are paths in this case's scratch
    // folder, and work is not created here.
    DataFolderPlaces places() const {
        return {m_scratch.file("work"), stage() / "bin", m_scratch.file("home")};
    }

    // GoogleTest builds a new fixture object for each case, so no user data passes from one case
    // to the next.
    test::TempFolder m_scratch;

private:
    // Starts as a failure, so SetUp lets nothing through unless the install has run and returned
    // 0.
    static inline test::TempFolder* s_stage = nullptr;
    static inline int s_installStatus = -1;
};

TEST_F(InstalledTree, HoldsTheProgramsTheDataAndTheDesktopFiles) {
    struct Entry {
        const char* path;
        bool executable;
    };
    // The flag is compared both ways: a program without the owner's execute bit fails, and so does
    // a data file that has it.
    const Entry entries[] = {
        {"bin/terravik", true},
        {"bin/terravik-cli", true},
        {"share/terravik/mapkraft.ini", false},
        {"share/terravik/Icons.how", false},
        {"share/terravik/terrain.bmp", false},
        {"share/terravik/units.bmp", false},
        {"share/terravik/flags.bmp", false},
        {"share/terravik/Roads.bmp", false},
        {"share/terravik/armies.dat", false},
        {"share/terravik/Army.nm", false},
        {"share/terravik/race.nm", false},
        {"share/terravik/citnames.dat", false},
        {"share/terravik/rnames.dat", false},
        {"share/terravik/Scenario/islands.scn", false},
        {"share/terravik/Scenario/islands.map", false},
        {"share/terravik/Scenario/islands.cts", false},
        {"share/terravik/Scenario/islands.uts", false},
        {"share/applications/org.terravik.Terravik.desktop", false},
        {"share/metainfo/org.terravik.Terravik.metainfo.xml", false},
        {"share/icons/hicolor/scalable/apps/terravik.svg", false},
        {"share/man/man1/terravik.1.gz", false},
        {"share/man/man1/terravik-cli.1.gz", false},
        {"share/man/ru/man1/terravik.1.gz", false},
        {"share/man/ru/man1/terravik-cli.1.gz", false},
        {"share/mime/packages/org.terravik.Terravik.xml", false},
        {"share/thumbnailers/terravik.thumbnailer", false},
        {"share/icons/hicolor/scalable/mimetypes/application-x-terravik-scenario.svg", false},
        {"share/doc/terravik/copyright", false},
        {"share/doc/terravik/changelog.gz", false},
        {"share/doc/terravik/user-guide.html", false},
        {"share/doc/terravik/cli.html", false},
        {"share/doc/terravik/images/main-window.png", false},
    };
    for (const Entry& entry : entries) {
        fs::path path = stage() / entry.path;
        // With an error code these calls do not throw, so the loop goes on to name the other
        // missing files. On an error file_size returns the largest value it can, so the size check
        // alone would not notice a missing file.
        std::error_code ignored;
        EXPECT_TRUE(fs::is_regular_file(path, ignored)) << entry.path;
        EXPECT_GT(fs::file_size(path, ignored), 0u) << entry.path;
        bool executable =
            (fs::status(path, ignored).permissions() & fs::perms::owner_exec) != fs::perms::none;
        EXPECT_EQ(executable, entry.executable) << entry.path;
    }
    // Each size has its own folder, such as 48x48, and the picture inside must really measure
    // that.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        for (const char* icon :
             {"apps/terravik.png", "mimetypes/application-x-terravik-scenario.png"})
            EXPECT_EQ(pngSize(stage() / "share/icons/hicolor" / name / icon),
                      std::make_pair(size, size))
                << name << "/" << icon;
    }
    EXPECT_FALSE(fs::exists(installedData() / ".generated")) << "the build's stamp is no data";
}

// Started anywhere, the installed tool reads the shared data beside its own bin folder.
TEST_F(InstalledTree, TheToolFindsItsDataBesideItself) {
    // The cd below is joined with &&, so without this folder the tool would not run at all.
    fs::create_directories(m_scratch.file("work"));
    // Points the user's data home into the scratch folder, so data of whoever runs the tests plays
    // no part. Written directly before the program, the setting holds for that one command.
    std::string environment = "XDG_DATA_HOME=" + quoted(m_scratch.file("home")) + " ";
    std::string tool = quoted(stage() / "bin" / "terravik-cli");
    fs::path sample = installedData() / "Scenario" / "islands.scn";
    std::string inWork = "cd " + quoted(m_scratch.file("work")) + " && " + environment + tool;
    EXPECT_EQ(runShell(inWork + " check " + quoted(sample) + " >/dev/null"), 0);
    EXPECT_EQ(runShell(inWork + " info " + quoted(sample) + " --armies >/dev/null 2>&1"), 0)
        << "armies.dat was not found beside the program";
    EXPECT_FALSE(fs::exists(m_scratch.file("home/terravik"))) << "the tool writes nothing";
}

TEST_F(InstalledTree, TheFirstStartCopiesTheSamplesAndOpensOne) {
    auto folders = prepareEditorDataFolder(places());
    ASSERT_TRUE(folders.ok()) << folders.message();
    EXPECT_EQ(folders->own, m_scratch.file("home/terravik"));
    // Both sides are resolved first, so a path spelt through .. or a link still compares equal.
    EXPECT_EQ(fs::canonical(folders->installed), fs::canonical(installedData()));
    for (const char* name : {"race.nm", "Scenario/islands.scn", "Scenario/continent.map"})
        EXPECT_TRUE(fs::exists(folders->own / name)) << name;
    for (const char* name : {"mapkraft.ini", "terrain.bmp", "Icons.how"})
        EXPECT_FALSE(fs::exists(folders->own / name)) << name << " is read where it is installed";

    auto session = std::make_unique<Session>();
    // The settings and the sheets were not copied into the user's own folder, so start-up must
    // know the installed one before it runs.
    session->InstalledDir = folders->installed;
    Status started = runCoreStartup(*session, folders->own, 1280);
    ASSERT_TRUE(started.ok()) << started.message();
    EXPECT_EQ(session->Scn.ScnName, "islands.scn");
    // The folder name ends in a slash, so the expected value adds one to the path.
    EXPECT_EQ(session->Scn.ScnDir, (folders->own / "Scenario").string() + "/");
    EXPECT_GT(session->Cities.Count, 0);
    EXPECT_GT(session->Armies.Count, 0);
}

// Two installed versions in one prefix: the second renames the races and changes a sample.
// A user who changed nothing sees both at once, in the tool too; a user's own race names
// survive the update.
TEST_F(InstalledTree, AnUpdateReachesTheUsersAndAUsersChangeSurvives) {
    const fs::path prefix = m_scratch.file("usr");
    // The update is played on a copy, because changing the stage would reach the other cases.
    ASSERT_EQ(runShell("cp -a " + quoted(stage()) + " " + quoted(prefix)), 0);
    const fs::path installed = prefix / "share" / "terravik";
    // Both users share the programs and the working folder and differ only in their data home,
    // named after them.
    auto user = [&](const char* name) {
        return DataFolderPlaces{m_scratch.file("work"), prefix / "bin", m_scratch.file(name)};
    };
    fs::create_directories(m_scratch.file("work"));
    // These first starts must come before the update, so that both users hold files of the first
    // version.
    ASSERT_TRUE(prepareEditorDataFolder(user("plain")).ok());
    auto keeper = prepareEditorDataFolder(user("keeper"));
    ASSERT_TRUE(keeper.ok()) << keeper.message();
    const Bytes mine = {'M', 'i', 'n', 'e', '\r', '\n'};
    // The keeper's change: a race.nm that differs from the first version as well as from the
    // second.
    ASSERT_TRUE(writeFileBytes(keeper->own / "race.nm", mine).ok());

    std::string names;
    // Eleven lines, Race0 to Race10, each ended by CR LF.
    for (int race = 0; race < 11; ++race)
        names += "Race" + std::to_string(race) + "\r\n";
    ASSERT_TRUE(writeFileBytes(installed / "race.nm", Bytes(names.begin(), names.end())).ok());
    std::string tool = quoted(prefix / "bin" / "terravik-cli");
    // Changes the installed sample in place; the fixed seed keeps the run repeatable. The map is
    // read only afterwards, so newMap holds the second version.
    ASSERT_EQ(runShell(tool + " diversify " + quoted(installed / "Scenario" / "islands.scn") +
                       " --seed 2 --data " + quoted(installed) + " >/dev/null"),
              0);
    const Bytes newMap = *readFileBytes(installed / "Scenario" / "islands.map", 1 << 20);

    // The tool writes nothing, yet reads the update.
    std::string info = "cd " + quoted(m_scratch.file("work")) +
                       " && XDG_DATA_HOME=" + quoted(m_scratch.file("plain")) + " " + tool +
                       " info " + quoted(m_scratch.file("plain/terravik/Scenario/islands.scn")) +
                       " > " + quoted(m_scratch.file("info.txt"));
    // This has to run before the next starts, while the plain user's folder has not been brought
    // up to date. Finding Race3 beside number 3 shows that the new names were used all the same.
    ASSERT_EQ(runShell(info), 0);
    auto listing = readFileBytes(m_scratch.file("info.txt"), 1 << 16);
    ASSERT_TRUE(listing.ok());
    EXPECT_NE(std::string(listing->begin(), listing->end()).find("3 Race3"), std::string::npos);

    // The second start of each user is the step that carries the update into their own folders.
    for (const char* name : {"plain", "keeper"})
        ASSERT_TRUE(prepareEditorDataFolder(user(name)).ok()) << name;
    EXPECT_EQ(*readFileBytes(m_scratch.file("plain/terravik/Scenario/islands.map"), 1 << 20),
              newMap);
    EXPECT_EQ(*readFileBytes(m_scratch.file("plain/terravik/race.nm"), 1 << 16),
              Bytes(names.begin(), names.end()));
    // The decision is made file by file: the keeper's race.nm stays, while the map in the same
    // folder is replaced.
    EXPECT_EQ(*readFileBytes(keeper->own / "race.nm", 1 << 16), mine);
    EXPECT_EQ(*readFileBytes(keeper->own / "Scenario" / "islands.map", 1 << 20), newMap)
        << "what the user did not change follows the update";
}

// The installed MIME package beside the system's own database in a scratch folder, asked
// through GIO as file managers ask: the other program that claims *.scn keeps its scenes,
// whatever their contents, and a descriptor is ours by its contents.
TEST_F(InstalledTree, TheDesktopTellsOurScenariosFromAnotherProgramsScenes) {
    const fs::path system = "/usr/share/mime/packages/freedesktop.org.xml";
    // The case needs both commands and the system's own package; a machine without them skips it
    // and does not fail.
    if (runShell("command -v update-mime-database gio >/dev/null") != 0 || !fs::exists(system))
        GTEST_SKIP() << "shared-mime-info or GIO is not installed";
    const fs::path data = m_scratch.file("data");
    fs::create_directories(data / "mime" / "packages");
    fs::copy_file(system, data / "mime" / "packages" / system.filename());
    fs::copy_file(stage() / "share/mime/packages/org.terravik.Terravik.xml",
                  data / "mime" / "packages" / "org.terravik.Terravik.xml");
    // The data home is a folder that is never made and the search path holds only the scratch
    // data, so file types registered on this machine cannot sway the answer. The space at the end
    // lets a command follow.
    const std::string lookIn =
        "XDG_DATA_HOME=" + quoted(m_scratch.file("none")) + " XDG_DATA_DIRS=" + quoted(data) + " ";
    // Complaints go to the error stream and need not change the exit status, so they are kept in a
    // file that must turn out empty.
    ASSERT_EQ(runShell(lookIn + "update-mime-database " + quoted(data / "mime") + " 2>" +
                       quoted(m_scratch.file("mime.err"))),
              0);
    auto complaints = readFileBytes(m_scratch.file("mime.err"), 1 << 16);
    EXPECT_TRUE(complaints && complaints->empty()) << "the package is refused or warned about";

    fs::create_directories(m_scratch.file("work"));
    // Two descriptors of our own: a copy of the installed sample and one the tool writes from
    // nothing. The tool is run inside work because its file name is relative.
    fs::copy_file(installedData() / "Scenario" / "islands.scn", m_scratch.file("work/ours.scn"));
    ASSERT_EQ(runShell("cd " + quoted(m_scratch.file("work")) + " && " +
                       quoted(stage() / "bin" / "terravik-cli") +
                       " new fresh.scn --size 4x4 >/dev/null"),
              0);
    struct Case {
        const char* name;
        std::string bytes; // empty: the file is there already
        const char* type;
    };
    // All five names end in .scn, so only the contents can separate them. The length 13 is needed
    // for binary.scn, as the literal would otherwise end at its first zero byte: 4 letters, 4
    // zeros, 5 letters. The last one has a Files section and a map line and still must not be
    // taken for ours.
    const Case cases[] = {
        {"ours.scn", "", "application/x-terravik-scenario"},
        {"fresh.scn", "", "application/x-terravik-scenario"},
        {"binary.scn", std::string("RSRC\0\0\0\0scene", 13), "application/x-godot-scene"},
        {"text.scn", "[gd_scene load_steps=2 format=3]\n", "application/x-godot-scene"},
        {"other.scn", "[Files]\r\nMap=other.map\r\n", "application/x-godot-scene"},
    };
    for (const Case& c : cases) {
        const fs::path file = m_scratch.file("work") / c.name;
        if (!c.bytes.empty()) {
            ASSERT_TRUE(writeFileBytes(file, Bytes(c.bytes.begin(), c.bytes.end())).ok());
        }
        // The same answer file serves each round, since the shell's > empties it first.
        const fs::path answer = m_scratch.file("type.txt");
        ASSERT_EQ(runShell(lookIn + "gio info -a standard::content-type " + quoted(file) + " >" +
                           quoted(answer)),
                  0);
        auto text = readFileBytes(answer, 1 << 16);
        ASSERT_TRUE(text.ok());
        // The colon before and the line end after make the whole type match, so a longer type that
        // merely contains this one does not count.
        EXPECT_NE(std::string(text->begin(), text->end()).find(std::string(": ") + c.type + "\n"),
                  std::string::npos)
            << c.name << ": " << std::string(text->begin(), text->end());
    }
}

} // namespace
} // namespace terravik
