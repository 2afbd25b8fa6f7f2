#include "core/recovery/BackupStore.h"

#include "core/flows/ScenarioFlows.h"
#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"
#include "support/HistoryWindow.h"
#include "support/ScriptedPrompts.h"

#include <fstream>
#include <map>

namespace terravik {
namespace {

using DiskFiles = std::map<std::string, std::string>;

// The small scenario saved again and again through the flows, each save keeping the previous
// version first.
class BackupStoreTest : public test::EditingTest {
protected:
    test::TempFolder data;
    BackupStore store{data.file("backups"), 5};
    test::ScriptedPrompts prompts;
    test::HistoryWindow window{history};
    ScenarioFlows flows{*session, prompts, window};

    void SetUp() override {
        EditingTest::SetUp();
        flows.keepPreviousVersions([this](const std::filesystem::path& descriptor) {
            return store.keepPreviousVersion(descriptor);
        });
    }
    std::filesystem::path descriptor() const {
        return std::filesystem::path(session->Scn.ScnDir) / session->Scn.ScnName;
    }
    // The scenario's files on disk, by name.
    DiskFiles onDisk() const {
        DiskFiles files;
        for (const auto& entry : std::filesystem::directory_iterator(home.file("Scenario")))
            files[entry.path().filename().string()] = readAll(entry.path());
        return files;
    }
    static std::string readAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static DiskFiles filesOf(const BackupVersion& version) {
        DiskFiles files;
        for (const std::string& name : version.files)
            files[name] = readAll(version.folder / name);
        return files;
    }
    void editAndSave(int cell) {
        paintCell(1 + cell % 10, 1 + cell / 10, 4);
        prompts.answers = {Answer::Yes}; // "Сценарий уже существует, записать на него?"
        Status saved = flows.Save();
        ASSERT_TRUE(saved) << saved.message();
    }
};

TEST_F(BackupStoreTest, EachSaveKeepsThePreviousFilesToTheLimitTheOldestDropped) {
    std::vector<DiskFiles> before;
    for (int save = 0; save < 7; ++save) {
        before.push_back(onDisk());
        editAndSave(save);
    }
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
    std::vector<BackupVersion> versions = store.versions();
    ASSERT_EQ(versions.size(), 5u);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(versions[i].problem.empty()) << versions[i].problem;
        EXPECT_EQ(versions[i].scenario, descriptor());
        EXPECT_EQ(filesOf(versions[i]), before[before.size() - 1 - i]);
        EXPECT_GT(versions[i].savedAt, 0);
    }
    // Never beside the scenario, where the game would list them.
    EXPECT_EQ(onDisk().size(), before.front().size());
}

// A version opens as a new scenario never saved, holding what the replaced files held.
TEST_F(BackupStoreTest, AVersionReadsAsTheScenarioItWasWithoutAName) {
    const auto first = savedFiles();
    editAndSave(0);
    std::vector<BackupVersion> versions = store.versions();
    ASSERT_EQ(versions.size(), 1u);
    auto read = store.read(versions.front());
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ((*read)->Scn.ScnName, "");
    EXPECT_EQ((*read)->Scn.ScnDir, "");
    EXPECT_EQ((*read)->Scn.MapFileName, "");
    adoptScenario(*session, **read);
    history.startAfresh();
    EXPECT_TRUE(test::sameFiles(savedFiles(), first));
}

TEST_F(BackupStoreTest, TwoScenariosOfOneNameInTwoFoldersKeepTheirOwnVersions) {
    const std::filesystem::path other = home.file("Elsewhere");
    std::filesystem::create_directories(other);
    for (const auto& entry : std::filesystem::directory_iterator(home.file("Scenario")))
        std::filesystem::copy_file(entry.path(), other / entry.path().filename());
    const DiskFiles here = onDisk();
    ASSERT_TRUE(store.keepPreviousVersion(descriptor()));
    std::ofstream(other / "small.scn", std::ios::app) << "; elsewhere\r\n";
    ASSERT_TRUE(store.keepPreviousVersion(other / "small.scn"));
    EXPECT_NE(store.scenarioFolder(descriptor()), store.scenarioFolder(other / "small.scn"));
    std::vector<BackupVersion> versions = store.versions();
    ASSERT_EQ(versions.size(), 2u);
    for (const BackupVersion& version : versions) {
        if (version.scenario == descriptor()) {
            EXPECT_EQ(filesOf(version), here);
        } else {
            EXPECT_EQ(version.scenario, other / "small.scn");
        }
    }
}

// Nothing is kept of a scenario not yet on disk, nor twice of files a version holds already,
// nor at all with a limit of 0.
TEST_F(BackupStoreTest, OnlyAChangedScenarioOnDiskMakesAVersion) {
    EXPECT_TRUE(store.keepPreviousVersion(home.file("Scenario/new.scn")));
    EXPECT_TRUE(store.versions().empty());
    ASSERT_TRUE(store.keepPreviousVersion(descriptor()));
    ASSERT_TRUE(store.keepPreviousVersion(descriptor()));
    EXPECT_EQ(store.versions().size(), 1u);
    BackupStore none(data.file("none"), 0);
    EXPECT_TRUE(none.keepPreviousVersion(descriptor()));
    EXPECT_FALSE(std::filesystem::exists(data.file("none")));
}

// A version whose manifest or files are damaged is listed with what is wrong, refused when
// opened, left in place, and neither counted nor dropped by the limit.
TEST_F(BackupStoreTest, ADamagedVersionIsRefusedAndLeftInPlace) {
    editAndSave(0);
    editAndSave(1);
    std::vector<BackupVersion> versions = store.versions();
    ASSERT_EQ(versions.size(), 2u);
    std::ofstream(versions[1].folder / "version.txt", std::ios::binary) << "not ours\n";
    std::filesystem::resize_file(versions[0].folder / "small.map", 7);
    versions = store.versions();
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].problem, "");
    auto damagedMap = store.read(versions[0]);
    ASSERT_FALSE(damagedMap);
    EXPECT_NE(damagedMap.message().find("small.map"), std::string::npos) << damagedMap.message();
    EXPECT_NE(versions[1].problem.find("не запись Terravik"), std::string::npos)
        << versions[1].problem;
    EXPECT_FALSE(store.read(versions[1]));
    const std::filesystem::path foreign = versions[1].folder;

    for (int save = 2; save < 9; ++save)
        editAndSave(save);
    versions = store.versions();
    EXPECT_EQ(versions.size(), 6u) << "five that read, and the foreign one";
    EXPECT_TRUE(std::filesystem::exists(foreign / "version.txt"));
}

// The user asked for the save: a version that cannot be kept is told, and the save goes on.
TEST_F(BackupStoreTest, ASaveGoesOnWhenItsPreviousVersionCannotBeKept) {
    std::ofstream(data.file("backups"), std::ios::binary) << "a file where the folder goes";
    editAndSave(0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages.front().find("Предыдущая версия сценария не сохранена"),
              std::string::npos);
    EXPECT_FALSE(session->Scn.Modified);
}

} // namespace
} // namespace terravik
