#include "core/recovery/RecoveryStore.h"

#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"

#include <fstream>
#include <unistd.h>

namespace terravik {
namespace {

// The recovery folder of the tests: slots that are claimed and dropped without being removed
// are what a killed editor leaves, since only the lock, which the system lets go, marks a
// running one. Locks on two openings of a file exclude each other within one process too, so
// two stores here are two editors.
class RecoveryStoreTest : public test::EditingTest {
protected:
    test::TempFolder state;
    RecoveryStore store{state.file("recovery")};

    RecoverySlot claim() {
        auto slot = store.claimSlot(::getpid());
        EXPECT_TRUE(slot) << slot.message();
        return std::move(*slot);
    }
    void writeCopy(RecoverySlot& slot, std::int64_t writtenAt = 1700000000) {
        RecoverySnapshot snapshot = takeRecoverySnapshot(session->document(), writtenAt, 4242);
        Status written = slot.write(snapshot);
        ASSERT_TRUE(written) << written.message();
    }
    FoundRecoveries find() {
        auto found = store.findAbandoned();
        EXPECT_TRUE(found) << found.message();
        return found ? std::move(*found) : FoundRecoveries{};
    }
    // The recovered scenario in place of the open one, as the editor adopts it.
    void adopt(AbandonedRecovery& copy) {
        adoptScenario(*session, *copy.scenario);
        history.startAfresh();
    }
};

// An editor killed after its autosave: the next start finds the copy and gets back the edits
// byte for byte, under the scenario's own names; the copy stays locked while it is offered.
TEST_F(RecoveryStoreTest, AKilledEditorsCopyGivesTheEditsBackUnderTheScenariosNames) {
    paintCell(3, 3, 4, 2);
    session->Scn.RaceOn[4] = !session->Scn.RaceOn[4];
    const auto edited = savedFiles();
    const ScenarioState names = session->Scn;
    {
        RecoverySlot slot = claim();
        writeCopy(slot);
    } // killed: the lock goes with the process
    FoundRecoveries found = find();
    ASSERT_EQ(found.copies.size(), 1u);
    EXPECT_TRUE(found.refusals.empty());
    AbandonedRecovery& copy = found.copies.front();
    EXPECT_EQ(copy.manifest.scenario(), std::filesystem::path(names.ScnDir) / names.ScnName);
    EXPECT_EQ(copy.manifest.writtenAt, 1700000000);
    EXPECT_EQ(copy.manifest.processId, 4242);
    EXPECT_TRUE(find().copies.empty()) << "a copy being offered is offered nowhere else";

    session->Map.SetCell(1, 1, codes::Mountains); // what the restarted editor opened
    history.startAfresh();
    adopt(copy);
    EXPECT_TRUE(test::sameFiles(savedFiles(), edited));
    EXPECT_EQ(session->Scn.ScnDir, names.ScnDir);
    EXPECT_EQ(session->Scn.ScnName, names.ScnName);
    EXPECT_EQ(session->Scn.MapFileName, names.MapFileName);
    EXPECT_EQ(session->Scn.CitiesFileName, names.CitiesFileName);
    EXPECT_EQ(session->Scn.RaceOn, names.RaceOn);
}

TEST_F(RecoveryStoreTest, ARunningEditorsCopyIsNeverOfferedAndEachEditorKeepsItsOwn) {
    RecoverySlot first = claim();
    RecoveryStore other(store.folder());
    auto second = other.claimSlot(::getpid());
    ASSERT_TRUE(second);
    EXPECT_NE(first.folder(), second->folder());
    writeCopy(first, 100);
    paintCell(2, 2, 4);
    writeCopy(*second, 200);
    EXPECT_TRUE(find().copies.empty());

    { RecoverySlot gone = std::move(*second); } // the second editor is killed
    FoundRecoveries found = find();
    ASSERT_EQ(found.copies.size(), 1u);
    EXPECT_EQ(found.copies.front().manifest.writtenAt, 200);
    found = {};
    { RecoverySlot gone = std::move(first); }
    found = find();
    ASSERT_EQ(found.copies.size(), 2u);
    EXPECT_EQ(found.copies[0].manifest.writtenAt, 200) << "the newest first";
    EXPECT_EQ(found.copies[1].manifest.writtenAt, 100);
}

// A save or a close without changes clears the copy; a crash before the first autosave leaves
// an empty slot, which the next start removes without a word.
TEST_F(RecoveryStoreTest, AClearedOrEmptySlotOffersNothingAndGoes) {
    RecoverySlot slot = claim();
    writeCopy(slot);
    EXPECT_TRUE(slot.holdsCopy());
    ASSERT_TRUE(slot.clear());
    EXPECT_FALSE(slot.holdsCopy());
    const std::filesystem::path folder = slot.folder();
    { RecoverySlot gone = std::move(slot); }
    FoundRecoveries found = find();
    EXPECT_TRUE(found.copies.empty());
    EXPECT_TRUE(found.refusals.empty());
    EXPECT_FALSE(std::filesystem::exists(folder));

    RecoverySlot removed = claim();
    writeCopy(removed);
    const std::filesystem::path removedFolder = removed.folder();
    ASSERT_TRUE(removed.remove());
    EXPECT_FALSE(std::filesystem::exists(removedFolder));
}

// A copy that is damaged, or whose manifest is someone else's, is told and stays where it is,
// to be told again; nothing of the scenario's own files changes.
TEST_F(RecoveryStoreTest, ADamagedOrForeignCopyIsRefusedAndLeftInPlace) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        const char* words;
    };
    const Case cases[] = {
        {"a foreign manifest", "recovery.txt", "something else\nfolder=/x\n", "не запись Terravik"},
        {"a manifest cut short", "recovery.txt", "terravik recovery 1\nfolder=/", "оборвана"},
        {"a manifest naming a file outside", "recovery.txt",
         "terravik recovery 1\nfolder=/s/\ndescriptor=a.scn\nmap=../a.map\ncities=\narmies=\n"
         "races=0000000000\nwritten=1\nprocess=2\n",
         "вне папки сценария"},
        {"a map cut short", "scenario.map", std::string("\x28\0\0\0", 4), "scenario.map"},
    };
    const auto scenarioFiles = savedFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path folder;
        {
            RecoverySlot slot = claim();
            writeCopy(slot);
            folder = slot.folder();
            std::ofstream(folder / c.file, std::ios::binary) << c.bytes;
        }
        for (int look = 0; look < 2; ++look) {
            FoundRecoveries found = find();
            EXPECT_TRUE(found.copies.empty());
            ASSERT_EQ(found.refusals.size(), 1u);
            EXPECT_NE(found.refusals.front().find(c.words), std::string::npos)
                << found.refusals.front();
            EXPECT_NE(found.refusals.front().find(folder.string()), std::string::npos);
            EXPECT_TRUE(std::filesystem::exists(folder / c.file));
        }
        std::filesystem::remove_all(folder);
    }
    EXPECT_TRUE(test::sameFiles(savedFiles(), scenarioFiles));
}

// A table emptied since the last autosave leaves no file of it in the copy.
TEST_F(RecoveryStoreTest, ACopyHoldsOnlyTheFilesItsDescriptorNames) {
    RecoverySlot slot = claim();
    writeCopy(slot);
    EXPECT_TRUE(std::filesystem::exists(slot.folder() / "scenario.uts"));
    session->Armies.ClearArmies();
    history.startAfresh();
    writeCopy(slot);
    EXPECT_FALSE(std::filesystem::exists(slot.folder() / "scenario.uts"));
    EXPECT_TRUE(std::filesystem::exists(slot.folder() / "scenario.cts"));
}

TEST(RecoveryManifest, EveryFieldComesBackAndAPathMayHoldAnything) {
    RecoveryManifest manifest;
    manifest.scenarioFolder = "/home/u/карты 100%\nновые/";
    manifest.descriptorName = "north.scn";
    manifest.mapFileName = "north.map";
    manifest.armiesFileName = "north.uts";
    manifest.raceOn[3] = manifest.raceOn[10] = true;
    manifest.writtenAt = 1715500000;
    manifest.processId = 31337;
    auto decoded = decodeRecoveryManifest(encodeRecoveryManifest(manifest), "recovery.txt");
    ASSERT_TRUE(decoded) << decoded.message();
    EXPECT_EQ(decoded->scenario(), manifest.scenario());
    EXPECT_EQ(decoded->mapFileName, "north.map");
    EXPECT_EQ(decoded->citiesFileName, "");
    EXPECT_EQ(decoded->armiesFileName, "north.uts");
    EXPECT_EQ(decoded->raceOn, manifest.raceOn);
    EXPECT_EQ(decoded->writtenAt, 1715500000);
    EXPECT_EQ(decoded->processId, 31337);
}

TEST(RecoveryFolder, IsTheUsersStateFolderOfTerravik) {
    EXPECT_EQ(userRecoveryFolder("/x/state", "/home/u"), "/x/state/terravik/recovery");
    EXPECT_EQ(userRecoveryFolder("relative", "/home/u"), "/home/u/.local/state/terravik/recovery");
    EXPECT_EQ(userRecoveryFolder(nullptr, "/home/u"), "/home/u/.local/state/terravik/recovery");
    EXPECT_EQ(userRecoveryFolder(nullptr, nullptr), "");
}

} // namespace
} // namespace terravik
