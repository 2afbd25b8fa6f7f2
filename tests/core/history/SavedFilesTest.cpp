#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"
#include "support/EditingFixture.h"

namespace terravik {
namespace {

using SavedFilesDifference = test::EditingTest;

// What a history test prints when an undo leaves one cell, one record or one setting behind.
TEST_F(SavedFilesDifference, NamesTheFileAndTheLayerAndCellOrTheRecordAndFieldOrTheLine) {
    const test::SavedFiles start = savedFiles();
    EXPECT_TRUE(test::sameFiles(start, savedFiles()));

    session->Map.Overlay[TMapGrid::cellIndex(5, 7)] = codes::River;
    EXPECT_EQ(test::firstFileDifference(start, savedFiles()),
              "probe.map, Overlay, cell (5, 7): 0 against 110");
    EXPECT_EQ(std::string(test::sameFiles(start, savedFiles()).message()),
              "the saved files differ first at probe.map, Overlay, cell (5, 7): 0 against 110");
    session->Map.Overlay[TMapGrid::cellIndex(5, 7)] = 0;

    session->Cities.SetCityLevel(session->Cities.at(2).Id, 99);
    EXPECT_EQ(test::firstFileDifference(start, savedFiles()),
              "probe.cts, city record 2, Level: 20 against 99");
    session->Cities.SetCityLevel(session->Cities.at(2).Id, 20);

    session->Scn.ScnMoney = 777;
    auto money = test::firstFileDifference(start, savedFiles());
    ASSERT_TRUE(money);
    EXPECT_TRUE(money->starts_with("probe.scn, line ")) << *money;
    EXPECT_NE(money->find(": \"Money=10000\" against \"Money=777\""), std::string::npos) << *money;
}

// The history tests compare files encoded in memory; they are the files a save writes, also
// once a city stands elsewhere than the ids' order says and the coast moved under another.
TEST_F(SavedFilesDifference, TheFilesEncodedInMemoryAreTheFilesASaveWrites) {
    EXPECT_TRUE(test::sameFiles(savedFiles(), filesOfARealSave()));

    const TCityRec first = session->Cities.at(1);
    RemoveCity(*session, first.X, first.Y);
    ASSERT_EQ(PlaceCity(*session, 3, 3, "Новоград", 2, 30), AddCityResult::Added);
    session->Map.SetCell(3, 3, codes::City);
    for (int x = 2; x <= 4; ++x)
        session->Map.SetCell(x, 2, codes::Water);
    EXPECT_TRUE(test::sameFiles(savedFiles(), filesOfARealSave()));

    while (session->Armies.Count > 0)
        session->Armies.RemoveArmy(session->Armies.at(1).Id());
    EXPECT_TRUE(test::sameFiles(savedFiles(), filesOfARealSave()));
}

} // namespace
} // namespace terravik
