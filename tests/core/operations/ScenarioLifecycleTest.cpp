/*
 * Checks that opening a scenario from disk takes all of it or nothing, and that creating one
 * starts a document afresh at the size set in it. SetUp prepares two documents: `saved`, written
 * to a temporary folder as "isle", and `open`, an unrelated one with unsaved changes. The opening
 * tests pass in only a descriptor, so isle's data can reach `open` only through the files. The
 * creating test works on `saved`, whose city, army and money are there to be reset.
 */
#include "core/operations/ScenarioLifecycle.h"

#include "core/map/CellCodes.h"
#include "core/scenario/ScenarioFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class ScenarioLifecycleTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::unique_ptr<ScenarioDocument> saved = std::make_unique<ScenarioDocument>();
    std::unique_ptr<ScenarioDocument> open = std::make_unique<ScenarioDocument>();

    // A 12 × 9 scenario with a city and an army, saved as "isle", and a different one open.
    void SetUp() override {
        ScenarioState& scn = saved->Scn;
        scn.MapW = 12;
        scn.MapH = 9;
        scn.ScnDir = folder.path().string() + "/";
        scn.ScnName = "isle.scn";
        scn.ScnMoney = 4321;
        saved->Map.NewMap(12, 9, codes::Land, scn.mapSize());
        saved->Map.SetCell(3, 3, codes::City);
        ASSERT_EQ(saved->Cities.AddCity(3, 3, "Устье", 2, 40, 0), AddCityResult::Added);
        ASSERT_EQ(saved->Armies.AddArmy(1, 2, 6, 6, 5, "Дозор"), AddArmyResult::Added);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // without isle on disk.
        ASSERT_TRUE(saveScenarioAfresh(*saved, "isle").ok());

        // Size and ground differ from isle's (20 × 20 water against 12 × 9 land), so either one
        // tells which scenario the document holds.
        open->Scn.MapW = open->Scn.MapH = 20;
        open->Map.NewMap(20, 20, codes::Water, open->Scn.mapSize());
        open->Scn.Modified = true;
    }
    // Sets only the folder and the file name: the money of 4321 checked after opening has to come
    // from the descriptor file.
    ScenarioState descriptorOfIsle() const {
        ScenarioState fresh;
        fresh.ScnDir = saved->Scn.ScnDir;
        fresh.ScnName = "isle.scn";
        return fresh;
    }
};

TEST_F(ScenarioLifecycleTest, OpeningReplacesTheWholeDocumentAndWritesTheListing) {
    ASSERT_TRUE(OpenScenario(*open, descriptorOfIsle(), folder.file("list.txt")).ok());

    EXPECT_EQ(open->Map.X, 12);
    EXPECT_EQ(open->Map.GetBase(3, 3), codes::City);
    EXPECT_EQ(open->Map.CellColour(5, 5), saved->Map.CellColour(5, 5));
    EXPECT_EQ(open->Scn.ScnMoney, 4321);
    EXPECT_FALSE(open->Scn.Modified);
    ASSERT_EQ(open->Cities.Count, 1);
    EXPECT_EQ(open->Cities.CityAt(3, 3), open->Cities.at(1).Id);
    EXPECT_TRUE(open->Cities.CityNameExists("Устье"));
    EXPECT_EQ(open->Armies.Count, 1);
    EXPECT_NE(folder.read("list.txt").find(" - 2;3;3;1\r\n"), std::string::npos);
}

TEST_F(ScenarioLifecycleTest, AFailedOpenLeavesTheDocumentAsItWas) {
    ScenarioState missing = descriptorOfIsle();
    missing.ScnName = "gone.scn";
    // The listing cannot be written (its folder is a file): the scenario was read, but must
    // not be taken.
    const std::filesystem::path noListing = folder.file("isle.scn/list.txt");
    // Both rounds share one `open`, so the second also starts from what the first left. The first
    // fails because gone.scn was not written.
    for (auto [descriptor, listing] : {std::pair{missing, std::filesystem::path()},
                                       std::pair{descriptorOfIsle(), noListing}}) {
        Status opened = OpenScenario(*open, descriptor, listing);
        EXPECT_FALSE(opened.ok());
        EXPECT_EQ(open->Map.X, 20);
        // Isle has its city at (3, 3), so water here shows that its map was not taken.
        EXPECT_EQ(open->Map.GetBase(3, 3), codes::Water);
        EXPECT_EQ(open->Cities.Count, 0);
        EXPECT_TRUE(open->Scn.Modified);
    }
}

TEST_F(ScenarioLifecycleTest, CreatingFillsTheMapAndResetsSettingsCitiesAndArmies) {
    // Only the settings change here; the map is still 12 × 9 until CreateScenario rebuilds it from
    // them.
    saved->Scn.MapW = 7;
    saved->Scn.MapH = 5;
    saved->Scn.ScnAuthor = "Кто-то";
    CreateScenario(*saved, codes::Water);

    EXPECT_EQ(saved->Map.X, 7);
    EXPECT_EQ(saved->Map.Y, 5);
    // Cells count from 1, so (7, 5) is the far corner and the fill has reached the end of both
    // axes.
    EXPECT_EQ(saved->Map.GetBase(7, 5), codes::Water);
    EXPECT_EQ(saved->Scn.ScnMoney, DefaultMoney);
    EXPECT_EQ(saved->Scn.ScnAuthor, DefaultAuthor);
    EXPECT_EQ(saved->Scn.ScnDescription, DefaultDescription);
    EXPECT_EQ(saved->Cities.Count, 0);
    EXPECT_EQ(saved->Armies.Count, 0);
}

} // namespace
} // namespace terravik
