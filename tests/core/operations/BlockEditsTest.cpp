/*
 * Copies, pastes, clears and moves blocks of a small scenario, and checks that the map layers, the
 * city and army tables and the Modified flag change together. The main paste test takes the full
 * path: copyBlock(), encodeBlock(), decodeBlock(), then PasteBlock() with the cell where the
 * block's top left corner goes. Refused edits are checked by comparing savedFiles() from before
 * and after, so a half-made edit would show. Positions in a block count from 1, hence the -1
 * wherever one is turned into a map position.
 */
#include "core/operations/BlockEdits.h"

#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"
#include "core/tools/BlockCodec.h"
#include "support/EditingFixture.h"

namespace terravik {
namespace {

// The small scenario's west island: the cities (7, 14) and (12, 9), six armies, the road and
// the forest; placed again in the sea of the south-east, where nothing stands.
const CellRect WestIsland{6, 8, 13, 18};
// The top left corner of the target. The island is 8 columns by 11 rows, so its copy covers (26,
// 18) to (33, 28).
const MapCell SouthEastSea{26, 18};

class BlockEdits : public test::EditingTest {
protected:
    // The cities and armies of the document, as the tests count them.
    int cities() const { return session->Cities.Count; }
    int armies() const { return session->Armies.Count; }

    // A refused edit leaves every file as it was.
    void expectRefused(const Status& status, const char* reason, const test::SavedFiles& before) {
        ASSERT_FALSE(status);
        EXPECT_NE(status.message().find(reason), std::string::npos) << status.message();
        EXPECT_TRUE(test::sameFiles(savedFiles(), before));
    }
};

TEST_F(BlockEdits, APastedCopyKeepsTheCellsNamesAndValuesUnderNewNumbers) {
    auto copied = decodeBlock(encodeBlock(copyBlock(*session, WestIsland, true)));
    ASSERT_TRUE(copied) << copied.message();
    ASSERT_EQ(copied->cities.size(), 2u);
    ASSERT_EQ(copied->armies.size(), 6u);
    const int citiesBefore = cities();
    const int armiesBefore = armies();
    const std::int32_t lastCity = session->Cities.at(citiesBefore).Id;
    const std::int32_t lastArmy = session->Armies.LargestArmyId();
    // Reset so that the check at the end proves it was the paste that set it.
    session->Scn.Modified = false;

    ASSERT_TRUE(PasteBlock(*session, *copied, SouthEastSea));

    const TMapGrid& map = session->Map;
    for (int x = 1; x <= copied->width; ++x)
        for (int y = 1; y <= copied->height; ++y) {
            const int mx = SouthEastSea.x + x - 1, my = SouthEastSea.y + y - 1;
            const std::size_t at = copied->indexOf(x, y);
            ASSERT_EQ(map.GetBase(mx, my), copied->base[at]) << mx << ", " << my;
            ASSERT_EQ(map.GetOverlay(mx, my), copied->overlay[at]);
            ASSERT_EQ(map.GetRoad(mx, my), copied->road[at]);
        }
    ASSERT_EQ(cities(), citiesBefore + 2);
    for (int i = 0; i < 2; ++i) {
        const TCityRec& original = copied->cities[std::size_t(i)];
        const TCityRec& pasted = session->Cities.at(citiesBefore + 1 + i);
        EXPECT_EQ(pasted.Id, lastCity + 1 + i);
        // The names are borne already in this scenario: they get a number.
        EXPECT_EQ(pasted.name(), original.name() + " 2");
        EXPECT_EQ(pasted.Owner, original.Owner);
        EXPECT_EQ(pasted.Level, original.Level);
        EXPECT_EQ(pasted.X, original.X + SouthEastSea.x - 1);
        EXPECT_EQ(pasted.Y, original.Y + SouthEastSea.y - 1);
    }
    ASSERT_EQ(armies(), armiesBefore + 6);
    for (int i = 0; i < 6; ++i) {
        // A copy, changed into what the paste should have made of it: new id and new position.
        // Comparing whole records then shows that the paste altered nothing else.
        TArmyRec original = copied->armies[std::size_t(i)];
        const TArmyRec& pasted = session->Armies.at(armiesBefore + 1 + i);
        EXPECT_EQ(pasted.Id(), lastArmy + 1 + i);
        // The lookup by id has to know the pasted armies too, not just the table.
        EXPECT_EQ(session->Armies.PosOfId(pasted.Id()), armiesBefore + 1 + i);
        original.setId(pasted.Id());
        original.setX(original.X() + SouthEastSea.x - 1);
        original.setY(original.Y() + SouthEastSea.y - 1);
        EXPECT_EQ(pasted, original) << "army " << i;
    }
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(BlockEdits, AFreeNameStaysAndALongOneIsCutToTakeItsNumber) {
    MapBlock block = copyBlock(*session, {12, 9, 12, 9}, true);
    ASSERT_EQ(block.cities.size(), 1u);
    block.cities[0].setName("Новоград");
    ASSERT_TRUE(PasteBlock(*session, block, {30, 20}));
    EXPECT_EQ(session->Cities.at(cities()).name(), "Новоград");
    // Twenty characters long. The first paste finds the name free and keeps it; the second needs
    // two characters for the number, so the last two letters go and the result is twenty long
    // again.
    block.cities[0].setName("Двадцать букв в имен");
    ASSERT_TRUE(PasteBlock(*session, block, {30, 22}));
    ASSERT_TRUE(PasteBlock(*session, block, {30, 24}));
    EXPECT_EQ(session->Cities.at(cities()).name(), "Двадцать букв в им 2");
}

TEST_F(BlockEdits, APasteThatCannotBeMadeSaysWhyAndChangesNothing) {
    const MapBlock island = copyBlock(*session, WestIsland, true);
    const auto before = savedFiles();
    // The block's city (12, 9) would come onto the city (19, 12).
    expectRefused(PasteBlock(*session, island, {13, 11}), "уже стоит город «Город 3»", before);
    // From this corner the block would need columns 34 to 41 and rows 25 to 35.
    expectRefused(PasteBlock(*session, island, {34, 25}), "не помещается на карту", before);

    MapBlock crowd = copyBlock(*session, {8, 16, 8, 16}, true);
    ASSERT_EQ(crowd.armies.size(), 1u);
    // The block is pasted back onto the cell it came from, where its original army still stands:
    // 30 + 1 = 31.
    crowd.armies.assign(MaxArmiesPerCell, crowd.armies[0]);
    expectRefused(PasteBlock(*session, crowd, {8, 16}), "в клетке (8, 16) было бы 31 войск",
                  before);
}

TEST_F(BlockEdits, APastePassingTheTablesLimitsIsRefused) {
    const MapBlock island = copyBlock(*session, WestIsland, true);
    // Fills the table to 399 cities, so the island's two would make 401. The cities repeat over 40
    // cells of row 30, since just their number matters here.
    for (int i = cities(); i < MaxCities - 1; ++i)
        ASSERT_EQ(PlaceCity(*session, 1 + i % 40, 30, "Ц" + std::to_string(i), 1, 1),
                  AddCityResult::Added);
    test::SavedFiles before = savedFiles();
    expectRefused(PasteBlock(*session, island, SouthEastSea), "городов на карте стало бы 401",
                  before);

    // Without its cities the block passes the city limit, which leaves the army limit to refuse
    // it: 495 + 6 = 501. The city cells become land as well, so the ground shows no city that the
    // list lacks.
    MapBlock armiesOnly = island;
    armiesOnly.cities.clear();
    for (std::uint8_t& code : armiesOnly.base)
        if (code == codes::City)
            code = codes::Land;
    while (armies() < MaxArmies - 5)
        ASSERT_EQ(session->Armies.AddArmy(0, 0, 1, 1, 0, "Ополчение"), AddArmyResult::Added);
    // Taken again because the added armies changed the session since the last snapshot.
    before = savedFiles();
    expectRefused(PasteBlock(*session, armiesOnly, SouthEastSea), "войск на карте стало бы 501",
                  before);
}

TEST_F(BlockEdits, AClearTakesTheCitiesArmiesRiversAndRoadsAndLeavesTheGround) {
    const CellRect crossing{15, 13, 18, 17}; // the river and the road cross there
    // Makes sure there is a river and a road to clear; otherwise the zeros found afterwards would
    // prove nothing.
    ASSERT_NE(session->Map.GetOverlay(17, 15), 0);
    ASSERT_NE(session->Map.GetRoad(16, 15), 0);
    session->Armies.AddArmy(0, 0, 16, 14, 0, "Дозор");
    const int armiesBefore = armies();
    ClearBlock(*session, crossing, codes::Forest);
    for (int x = crossing.left; x <= crossing.right; ++x)
        for (int y = crossing.top; y <= crossing.bottom; ++y) {
            EXPECT_EQ(session->Map.GetBase(x, y), codes::Forest);
            EXPECT_EQ(session->Map.GetOverlay(x, y), 0);
            EXPECT_EQ(session->Map.GetRoad(x, y), 0);
        }
    EXPECT_EQ(armies(), armiesBefore - 2);                // the patrol and the army on (15, 17)
    EXPECT_EQ(session->Map.GetBase(19, 12), codes::City); // outside, untouched

    const int citiesBefore = cities();
    ClearBlock(*session, {12, 9, 12, 9}, codes::Water);
    EXPECT_EQ(cities(), citiesBefore - 1);
    EXPECT_EQ(session->Cities.CityAt(12, 9), 0);
    EXPECT_EQ(session->Map.GetBase(12, 9), codes::Water);
}

TEST_F(BlockEdits, AMovedBlockTakesItsCitiesAndArmiesAlongUnderTheirNumbers) {
    const CellRect from{11, 8, 13, 10}; // the city (12, 9)
    const std::int32_t city = session->Cities.CityAt(12, 9);
    const int citiesBefore = cities();
    // The old and new places overlap in (12, 9) to (13, 10), so a move that wrote cells before
    // reading them would spoil its own source.
    ASSERT_TRUE(MoveBlock(*session, from, {12, 9}, codes::Water));
    EXPECT_EQ(cities(), citiesBefore);
    // Looked up by the number it had before the move, so a city removed and added again under a
    // new number would not be found.
    const TCityRec& moved = session->Cities.at(session->Cities.IndexOfId(city));
    EXPECT_EQ((MapCell{moved.X, moved.Y}), (MapCell{13, 10}));
    EXPECT_EQ(session->Map.GetBase(13, 10), codes::City);
    // Left behind: the top row and the left column of the old place.
    for (MapCell cell : {MapCell{11, 8}, MapCell{13, 8}, MapCell{11, 10}})
        EXPECT_EQ(session->Map.GetBase(cell.x, cell.y), codes::Water);
    // Of the nine old cells four are covered again, and the five left over come as two rectangles
    // that do not overlap: row 8 in full, then column 11 below it.
    EXPECT_EQ(cellsLeftBehind(from, {12, 9}),
              (std::vector<CellRect>{{11, 8, 13, 8}, {11, 9, 11, 10}}));

    // The moved city would come onto the city (19, 12), which stays.
    const auto before = savedFiles();
    // Builds on the move above: the city now stands at (13, 10), the corner of this block, and so
    // would land exactly on (19, 12).
    expectRefused(MoveBlock(*session, {13, 10, 15, 12}, {19, 12}, codes::Water),
                  "где уже стоит город", before);
}

} // namespace
} // namespace terravik
