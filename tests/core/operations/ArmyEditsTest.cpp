/*
 * Inserts, steps and removes armies in a fresh session, then finds them again by id to check their
 * records. Positions in the army table count from 1, and PosOfId() gives 0 for an id it does not
 * hold.
 */
#include "core/operations/ArmyEdits.h"

#include "core/operations/ArmySteps.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

class ArmyEditsTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override {
        // Gives each type stats of its own, so an army's stats tell which type they came from:
        // type 3 has 103 and 1003.
        for (int t = 0; t < UnitTypeCount; ++t) {
            session->UnitTypes.at(t).setStat8(std::uint8_t(100 + t));
            session->UnitTypes.at(t).setStat16(std::uint16_t(1000 + t));
        }
    }
    std::int32_t insert(std::uint8_t type, std::uint8_t owner = 0) {
        EXPECT_EQ(InsertArmy(*session, 4, 6, type, owner, "Отряд", 7), AddArmyResult::Added);
        // A new army goes to the end of the table, so the last position holds its id.
        return session->Armies.at(session->Armies.Count).Id();
    }
    const TArmyRec& army(std::int32_t id) const {
        return session->Armies.at(session->Armies.PosOfId(id));
    }
};

TEST_F(ArmyEditsTest, AnInsertedArmyTakesItsTypesStatsAndTheGivenLevel) {
    std::int32_t id = insert(3, 2);
    EXPECT_EQ(army(id).UnitType(), 3);
    EXPECT_EQ(army(id).Owner(), 2);
    EXPECT_EQ(army(id).Stat8(), 103);
    EXPECT_EQ(army(id).Stat16(), 1003);
    EXPECT_EQ(army(id).Level(), 7);
    EXPECT_EQ(army(id).X(), 4);
    EXPECT_EQ(army(id).Name(), "Отряд");
}

TEST_F(ArmyEditsTest, StepsWrapRoundAndOnlyATypeChangeMarksTheScenario) {
    std::int32_t id = insert(LastUnitType, LastRace);
    ASSERT_TRUE(StepArmyOwner(*session, id, true));
    EXPECT_EQ(army(id).Owner(), 0);
    // Checked before the type step, which sets the flag and would hide a change made by the owner
    // step.
    EXPECT_FALSE(session->Scn.Modified);
    ASSERT_TRUE(StepArmyUnitType(*session, id, true));
    EXPECT_EQ(army(id).UnitType(), 0);
    EXPECT_TRUE(session->Scn.Modified);
    ASSERT_TRUE(StepArmyUnitType(*session, id, false));
    EXPECT_EQ(army(id).UnitType(), LastUnitType);
}

TEST_F(ArmyEditsTest, AnUnknownIdChangesNothing) {
    // Inserting must leave Modified unset as well, or the last check here would fail.
    insert(1);
    EXPECT_FALSE(StepArmyUnitType(*session, 99, true));
    EXPECT_FALSE(StepArmyOwner(*session, 0, true));
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(ArmyEditsTest, RemovingMarksTheScenarioAndKeepsTheOthers) {
    std::int32_t first = insert(1);
    std::int32_t second = insert(2);
    RemoveArmy(*session, first);
    EXPECT_EQ(session->Armies.Count, 1);
    EXPECT_EQ(session->Armies.PosOfId(first), 0);
    EXPECT_EQ(army(second).UnitType(), 2);
    EXPECT_TRUE(session->Scn.Modified);
}

} // namespace
} // namespace terravik
