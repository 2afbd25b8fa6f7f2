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

int runShell(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string quoted(const fs::path& path) {
    std::string result = "'";
    for (char c : path.string())
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The PNG header gives the picture's width and height, big-endian, at bytes 16 and 20.
std::pair<int, int> pngSize(const fs::path& path) {
    auto bytes = readFileBytes(path, 1 << 20);
    if (!bytes || bytes->size() < 24)
        return {0, 0};
    auto at = [&](std::size_t offset) {
        return int((*bytes)[offset]) << 24 | int((*bytes)[offset + 1]) << 16 |
               int((*bytes)[offset + 2]) << 8 | int((*bytes)[offset + 3]);
    };
    return {at(16), at(20)};
}

// The build installed once per test program into a staging prefix, as packagers do.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_stage = new test::TempFolder;
        s_installStatus =
            runShell(quoted(TERRAVIK_CMAKE) + " --install " + quoted(TERRAVIK_BUILD_DIR) +
                     " --prefix " + quoted(s_stage->path()) + " >/dev/null");
    }
    static void TearDownTestSuite() {
        delete s_stage;
        s_stage = nullptr;
    }
    void SetUp() override { ASSERT_EQ(s_installStatus, 0) << "cmake --install failed"; }

    static fs::path stage() { return s_stage->path(); }
    static fs::path installedData() { return stage() / "share" / "terravik"; }
    DataFolderPlaces places() const {
        return {m_scratch.file("work"), stage() / "bin", m_scratch.file("home")};
    }

    test::TempFolder m_scratch;

private:
    static inline test::TempFolder* s_stage = nullptr;
    static inline int s_installStatus = -1;
};

TEST_F(InstalledTree, HoldsTheProgramsTheDataAndTheDesktopFiles) {
    struct Entry {
        const char* path;
        bool executable;
    };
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
        {"share/man/man1/terravik.1", false},
        {"share/man/man1/terravik-cli.1", false},
        {"share/doc/terravik/LICENSE", false},
    };
    for (const Entry& entry : entries) {
        fs::path path = stage() / entry.path;
        std::error_code ignored;
        EXPECT_TRUE(fs::is_regular_file(path, ignored)) << entry.path;
        EXPECT_GT(fs::file_size(path, ignored), 0u) << entry.path;
        bool executable =
            (fs::status(path, ignored).permissions() & fs::perms::owner_exec) != fs::perms::none;
        EXPECT_EQ(executable, entry.executable) << entry.path;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(pngSize(stage() / "share/icons/hicolor" / name / "apps/terravik.png"),
                  std::make_pair(size, size))
            << name;
    }
    EXPECT_FALSE(fs::exists(installedData() / ".generated")) << "the build's stamp is no data";
}

// Started anywhere, the installed tool reads the shared data beside its own bin folder.
TEST_F(InstalledTree, TheToolFindsItsDataBesideItself) {
    fs::create_directories(m_scratch.file("work"));
    std::string environment = "XDG_DATA_HOME=" + quoted(m_scratch.file("home")) + " ";
    std::string tool = quoted(stage() / "bin" / "terravik-cli");
    fs::path sample = installedData() / "Scenario" / "islands.scn";
    std::string inWork = "cd " + quoted(m_scratch.file("work")) + " && " + environment + tool;
    EXPECT_EQ(runShell(inWork + " check " + quoted(sample) + " >/dev/null"), 0);
    EXPECT_EQ(runShell(inWork + " info " + quoted(sample) + " --armies >/dev/null 2>&1"), 0)
        << "armies.dat was not found beside the program";
    EXPECT_FALSE(fs::exists(m_scratch.file("home/terravik"))) << "the tool writes nothing";
}

TEST_F(InstalledTree, TheFirstStartMakesTheUsersFolderAndOpensItsSample) {
    auto folder = prepareEditorDataFolder(places());
    ASSERT_TRUE(folder.ok()) << folder.message();
    EXPECT_EQ(*folder, m_scratch.file("home/terravik"));
    for (const char* name : {"mapkraft.ini", "race.nm", "Scenario/islands.scn", "terrain.bmp"})
        EXPECT_TRUE(fs::exists(*folder / name)) << name;

    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, *folder, 1280);
    ASSERT_TRUE(started.ok()) << started.message();
    EXPECT_EQ(session->Scn.ScnName, "islands.scn");
    EXPECT_EQ(session->Scn.ScnDir, (*folder / "Scenario").string() + "/");
    EXPECT_GT(session->Cities.Count, 0);
    EXPECT_GT(session->Armies.Count, 0);
}

TEST_F(InstalledTree, ASecondStartKeepsTheUsersChanges) {
    auto first = prepareEditorDataFolder(places());
    ASSERT_TRUE(first.ok()) << first.message();
    const fs::path user = *first;
    ASSERT_TRUE(writeFileBytes(user / "race.nm", Bytes{'m', 'i', 'n', 'e'}).ok());
    std::string ini = "[Scenarios]\r\nDir=\\Scenario\r\nScenario=continent.scn\r\n";
    ASSERT_TRUE(writeFileBytes(user / "mapkraft.ini", Bytes(ini.begin(), ini.end())).ok());
    fs::remove(user / "Scenario" / "islands.scn");

    auto second = prepareEditorDataFolder(places());
    ASSERT_TRUE(second.ok()) << second.message();
    EXPECT_EQ(*second, user);
    EXPECT_EQ(*readFileBytes(user / "race.nm", MaxTextFileSize), (Bytes{'m', 'i', 'n', 'e'}));
    EXPECT_FALSE(fs::exists(user / "Scenario" / "islands.scn"));
    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, user, 1280);
    ASSERT_TRUE(started.ok()) << started.message();
    EXPECT_EQ(session->Scn.ScnName, "continent.scn");
}

} // namespace
} // namespace terravik
