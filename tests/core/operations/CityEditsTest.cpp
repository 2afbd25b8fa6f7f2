/*
 * Checks placing, editing and removing cities against a fresh 20 by 20 land map built for each
 * test. The edits go through the session, and the tests then read its city table and map cells
 * back. A refused placement must leave the table unchanged.
 */
#include "core/operations/CityEdits.h"

#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class CityEditsTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override {
        session->Scn.MapW = session->Scn.MapH = 20;
        session->Map.NewMap(20, 20, codes::Land, {20, 20});
        // The only water cell: it touches (4, 4) from the left, making a city there coastal, while
        // (10, 10) has land all round.
        session->Map.SetCell(3, 4, codes::Water);
    }
    // Records count from 1, so the newest sits at index Count; call this only after a city was
    // added.
    const TCityRec& last() const { return session->Cities.at(session->Cities.Count); }
};

TEST_F(CityEditsTest, PlacedCitiesKnowTheirCoastAndEditsChangeLevelAndOwner) {
    ASSERT_EQ(PlaceCity(*session, 4, 4, "Прибрежный", 2, 50), AddCityResult::Added);
    EXPECT_EQ(last().Coastal, 1);
    EXPECT_EQ(last().Owner, 2);
    ASSERT_EQ(PlaceCity(*session, 10, 10, "Степной", 3, 40), AddCityResult::Added);
    EXPECT_EQ(last().Coastal, 0);

    EditCity(*session, last().Id, 5, 90);
    EXPECT_EQ(last().Owner, 5);
    EXPECT_EQ(last().Level, 90);
}

TEST_F(CityEditsTest, ATakenNameLeavesTheTableAsItWas) {
    ASSERT_EQ(PlaceCity(*session, 4, 4, "Город", 1, 10), AddCityResult::Added);
    EXPECT_EQ(PlaceCity(*session, 8, 8, "Город", 1, 10), AddCityResult::NameTaken);
    EXPECT_EQ(session->Cities.Count, 1);
    // CityAt gives 0 where no city stands.
    EXPECT_EQ(session->Cities.CityAt(8, 8), 0);
}

TEST_F(CityEditsTest, RemovingLeavesPlainLandAndTheOtherCities) {
    ASSERT_EQ(PlaceCity(*session, 4, 4, "Первый", 1, 10), AddCityResult::Added);
    ASSERT_EQ(PlaceCity(*session, 8, 8, "Второй", 1, 10), AddCityResult::Added);
    // Puts the city code on the cell first, so the closing Land check shows that the removal
    // rewrote it.
    session->Map.SetCell(4, 4, codes::City);

    RemoveCity(*session, 4, 4);

    EXPECT_EQ(session->Cities.Count, 1);
    EXPECT_EQ(session->Cities.CityAt(4, 4), 0);
    EXPECT_NE(session->Cities.CityAt(8, 8), 0);
    EXPECT_EQ(session->Map.GetBase(4, 4), codes::Land);
}

} // namespace
} // namespace terravik
