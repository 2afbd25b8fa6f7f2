/*
 * Drives the dialog that creates armies on the current cell, without a window. activate opens it
 * with a unit type, the setters and key handlers stand for the user's input, and insert either
 * adds a record and prepares a fresh name or reports an error and changes nothing. The form
 * outlives an opening, so several tests check which choices carry over to the next insertion or
 * opening. InsertRefusals then brings the table to each limit in turn and runs one common check.
 */
#include "core/dialogs/ArmyInsertForm.h"

#include "ArmyDialogFixture.h"
#include "support/NameForms.h"

#include <functional>
#include <set>

namespace terravik {
namespace {

class ArmyInsertFormTest : public test::ArmyDialogTest {
protected:
    ArmyInsertForm form{actions, prompts};

    // The base class names the unit types and places the current cell, so it has to run first; the
    // races are the form's own and are set after it. Four names make rows 0..3 valid.
    void SetUp() override {
        ArmyDialogTest::SetUp();
        form.setRaces({"Север", "Юг", "Запад", "Восток"});
    }
};

TEST_F(ArmyInsertFormTest, TwoInsertionsInARowGiveConsecutiveNumbersAndFreshNames) {
    // The race is chosen before the dialog is opened, and activate must leave it alone: the armies
    // below are expected to have owner 2.
    form.chooseRace(2);
    form.activate(3, Dialog, BigScreen);
    form.setLevel(7);

    std::string first = form.armyName();
    EXPECT_TRUE(test::isUnitForm(first)) << first;
    ASSERT_TRUE(form.insert());
    std::string second = form.armyName();
    EXPECT_NE(second, first);
    ASSERT_TRUE(form.insert());
    EXPECT_NE(form.armyName(), second);

    ASSERT_EQ(session->Armies.Count, 2);
    for (int p = 1; p <= 2; ++p) {
        const TArmyRec& army = session->Armies.at(p);
        // In a table that starts empty the numbers begin at 1, so here an army's number equals its
        // position.
        EXPECT_EQ(army.Id(), p);
        EXPECT_EQ(army.X(), 4);
        EXPECT_EQ(army.Y(), 6);
        EXPECT_EQ(army.UnitType(), 3);
        EXPECT_EQ(army.Owner(), 2);
        EXPECT_EQ(army.Level(), 7);
        // The stats are copied from the unit type, which the fixture numbers so that the source
        // can be told: type 3 has 100 + 3 and 1000 + 3.
        EXPECT_EQ(army.Stat8(), 103);
        EXPECT_EQ(army.Stat16(), 1003);
    }
    EXPECT_EQ(session->Armies.at(1).Name(), first);
    EXPECT_EQ(session->Armies.at(2).Name(), second);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Войско вставлено", "Войско вставлено"}));
    EXPECT_TRUE(prompts.errors.empty());
    // Only the name changes between insertions.
    EXPECT_EQ(form.chosenType(), 3);
    EXPECT_EQ(form.chosenRace(), 2);
    EXPECT_EQ(form.level(), 7);
    EXPECT_EQ(form.typeName(), "Тип 3");
}

TEST_F(ArmyInsertFormTest, ArrowsAndUpDownStepThroughAllFifteenTypesWithWrapAround) {
    // The step is a function because the arrow keys and the up-down buttons reach the form through
    // different methods, yet must move around the same ring of types.
    struct Case {
        const char* name;
        int startRow;
        std::function<void(ArmyInsertForm&)> step;
        int expected;
    };
    auto right = [](ArmyInsertForm& f) { f.stepType(TypeKey::Right); };
    auto left = [](ArmyInsertForm& f) { f.stepType(TypeKey::Left); };
    auto up = [](ArmyInsertForm& f) { f.pressUpDown(UpDownButton::Up); };
    auto down = [](ArmyInsertForm& f) { f.pressUpDown(UpDownButton::Down); };
    const Case cases[] = {
        {"right on 14", 14, right, 0}, {"left on 0", 0, left, 14}, {"right", 5, right, 6},
        {"left", 5, left, 4},          {"up on 14", 14, up, 0},    {"down on 0", 0, down, 14},
    };
    for (const Case& c : cases) {
        form.activate(c.startRow, Dialog, BigScreen);
        form.setArmyName("Мой полк");
        c.step(form);
        EXPECT_EQ(form.chosenType(), c.expected) << c.name;
        EXPECT_EQ(form.typeName(), typeName(c.expected)) << c.name;
        EXPECT_EQ(form.pictureType(), c.expected) << c.name;
        // A typed name gives way to a generated one whenever the type changes.
        EXPECT_NE(form.armyName(), "Мой полк") << c.name;
    }

    // The down button works as the very first press on a fresh dialog.
    ArmyInsertForm fresh(actions, prompts);
    // No activate comes before this press. The form starts on type 0, so one step down wraps to
    // 14.
    fresh.pressUpDown(UpDownButton::Down);
    EXPECT_EQ(fresh.chosenType(), 14);

    form.activate(0, Dialog, BigScreen);
    std::set<int> seen;
    // Fifteen steps up from type 0 must meet fifteen different types and end on 0 again. A skipped
    // or repeated type would leave the set smaller.
    for (int i = 0; i < UnitTypeCount; ++i) {
        seen.insert(form.chosenType());
        form.pressUpDown(UpDownButton::Up);
    }
    EXPECT_EQ(seen.size(), std::size_t(UnitTypeCount));
    EXPECT_EQ(form.chosenType(), 0);
}

TEST_F(ArmyInsertFormTest, EachOpeningTakesTheKindButKeepsRaceAndLevel) {
    form.activate(2, Dialog, BigScreen);
    form.chooseRace(3);
    EXPECT_EQ(form.chosenRace(), 3);
    EXPECT_EQ(form.pictureOwner(), 3);
    form.setLevel(9);
    form.stepType(TypeKey::Right);
    EXPECT_EQ(form.chosenRace(), 3) << "the arrows change the type, never the race";

    // The second opening takes its type from the argument, 5, and not from the 3 that the arrow
    // left behind. Race 3 and level 9 survive.
    form.activate(5, Dialog, BigScreen);
    EXPECT_EQ(form.chosenType(), 5);
    EXPECT_EQ(form.chosenRace(), 3);
    EXPECT_EQ(form.raceSelection(), 3);
    EXPECT_EQ(form.level(), 9);
}

TEST_F(ArmyInsertFormTest, KindsAndRacesOutsideTheTablesFallBackToTheFirst) {
    // Valid rows are 0..14, so these are one below, the first one above and one far above.
    for (int row : {-1, 15, 40}) {
        form.activate(row, Dialog, BigScreen);
        EXPECT_EQ(form.chosenType(), 0) << row;
    }
    ArmyInsertForm noRaces(actions, prompts);
    noRaces.setRaces({});
    // With no races there is nothing to pick: the race stays at 0, which an army can still be
    // given, while the selection is -1 so that no row of the empty list is marked.
    noRaces.chooseRace(4);
    noRaces.activate(1, Dialog, BigScreen);
    EXPECT_EQ(noRaces.chosenRace(), 0);
    EXPECT_EQ(noRaces.raceSelection(), -1);
}

TEST_F(ArmyInsertFormTest, LevelStaysWithinZeroToTwelve) {
    // Levels are clamped, not wrapped or refused: -3 becomes 0, while 13 and 255 become 12.
    for (auto [typed, kept] : {std::pair{-3, 0}, {0, 0}, {12, 12}, {13, 12}, {255, 12}}) {
        form.setLevel(typed);
        EXPECT_EQ(form.level(), kept) << typed;
    }
    for (auto [text, level] : {std::pair{"40", 12}, {"12", 12}, {" 7 ", 7}, {"0", 0}, {"", 0}})
        EXPECT_EQ(levelFromText(text), level) << text;
}

TEST_F(ArmyInsertFormTest, AGeneratedNameLongerThanTypingAllowsIsInsertedWhole) {
    form.activate(0, Dialog, BigScreen);
    // In UTF-8 its 19 letters and 3 spaces take 41 bytes, so a limit counted in bytes would cut it
    // even sooner.
    form.setArmyName("Двадцать две буквы тут"); // 22 characters
    ASSERT_TRUE(form.insert());
    EXPECT_EQ(session->Armies.at(1).Name(), "Двадцать две буквы тут");
}

// Each test brings the table to one limit and leaves the others out of reach, so that the error
// can come from that limit alone.
class InsertRefusals : public ArmyInsertFormTest {
protected:
    // Expects a refused insertion that leaves no trace: the same count, an unmodified scenario, no
    // success message, and the same name still offered, as a new one is made only after a success.
    // The caller must hand over an unmodified scenario and prompts without messages or errors. The
    // text looked for is the number of the limit that was hit.
    void expectRefused(const std::string& inError) {
        int count = session->Armies.Count;
        form.activate(0, Dialog, BigScreen);
        std::string name = form.armyName();
        EXPECT_FALSE(form.insert());
        EXPECT_EQ(session->Armies.Count, count);
        EXPECT_FALSE(session->Scn.Modified);
        EXPECT_EQ(form.armyName(), name);
        EXPECT_TRUE(prompts.messages.empty());
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find(inError), std::string::npos) << prompts.errors[0];
    }
};

TEST_F(InsertRefusals, AFullTable) {
    // Spreads the armies over 20 columns so that no cell fills up: army 0 goes to (1, 1), army 103
    // to (4, 6), army 499 to (20, 25). The current cell holds a single army, which leaves the
    // table's size as the reason.
    for (int i = 0; i < MaxArmies; ++i)
        addArmy(1 + i % 20, 1 + i / 20, "");
    expectRefused("500");
}

TEST_F(InsertRefusals, ACellThatHoldsThirtyArmies) {
    // One short of the limit, so that the form itself places the thirtieth and the limit is proved
    // from both sides.
    for (int i = 0; i < MaxArmiesPerCell - 1; ++i)
        addArmy(4, 6, "");
    form.activate(0, Dialog, BigScreen);
    ASSERT_TRUE(form.insert()) << "the thirtieth still fits";
    // The successful insertion marked the scenario and left a message, both of which expectRefused
    // would take for effects of the refused one.
    session->Scn.Modified = false;
    prompts.messages.clear();
    expectRefused("30");
}

TEST_F(InsertRefusals, NumbersUsedUp) {
    // A single army with the highest number, away from the current cell: table and cell have room,
    // but the next number would pass the maximum.
    TArmyRec last;
    last.setId(MaxArmyId);
    last.setX(9);
    last.setY(9);
    session->Armies.assign({last});
    // assign goes past the history, so the history is restarted from the table as it now stands,
    // just as addArmy does.
    actions.history().startAfresh();
    expectRefused("3000");
}

} // namespace
} // namespace terravik
