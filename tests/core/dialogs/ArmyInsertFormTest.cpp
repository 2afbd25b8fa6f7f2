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

    void SetUp() override {
        ArmyDialogTest::SetUp();
        form.FormCreate({"Север", "Юг", "Запад", "Восток"});
    }
};

TEST_F(ArmyInsertFormTest, TwoInsertionsInARowGiveConsecutiveNumbersAndFreshNames) {
    form.RlistbClick(2);
    form.FormActivate(3, Dialog, BigScreen);
    form.setSpl(7);

    std::string first = form.named();
    EXPECT_TRUE(test::isUnitForm(first)) << first;
    ASSERT_TRUE(form.SpeedButton1Click());
    std::string second = form.named();
    EXPECT_NE(second, first);
    ASSERT_TRUE(form.SpeedButton1Click());
    EXPECT_NE(form.named(), second);

    ASSERT_EQ(session->Armies.Count, 2);
    for (int p = 1; p <= 2; ++p) {
        const TArmyRec& army = session->Armies.at(p);
        EXPECT_EQ(army.Id(), p);
        EXPECT_EQ(army.X(), 4);
        EXPECT_EQ(army.Y(), 6);
        EXPECT_EQ(army.UnitType(), 3);
        EXPECT_EQ(army.Owner(), 2);
        EXPECT_EQ(army.Level(), 7);
        EXPECT_EQ(army.Stat8(), 103);
        EXPECT_EQ(army.Stat16(), 1003);
    }
    EXPECT_EQ(session->Armies.at(1).Name(), first);
    EXPECT_EQ(session->Armies.at(2).Name(), second);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Войско вставлено", "Войско вставлено"}));
    EXPECT_TRUE(prompts.errors.empty());
    // Only the name changes between insertions.
    EXPECT_EQ(form.ChosenType(), 3);
    EXPECT_EQ(form.ChosenRace(), 2);
    EXPECT_EQ(form.spl(), 7);
    EXPECT_EQ(form.Lt(), "Тип 3");
}

TEST_F(ArmyInsertFormTest, ArrowsAndUpDownStepThroughAllFifteenTypesWithWrapAround) {
    struct Case {
        const char* name;
        int startRow;
        std::function<void(ArmyInsertForm&)> step;
        int expected;
    };
    auto right = [](ArmyInsertForm& f) { f.FormKeyDown(TypeKey::Right); };
    auto left = [](ArmyInsertForm& f) { f.FormKeyDown(TypeKey::Left); };
    auto up = [](ArmyInsertForm& f) { f.upd1Click(UpDownButton::Up); };
    auto down = [](ArmyInsertForm& f) { f.upd1Click(UpDownButton::Down); };
    const Case cases[] = {
        {"right on 14", 14, right, 0}, {"left on 0", 0, left, 14}, {"right", 5, right, 6},
        {"left", 5, left, 4},          {"up on 14", 14, up, 0},    {"down on 0", 0, down, 14},
    };
    for (const Case& c : cases) {
        form.FormActivate(c.startRow, Dialog, BigScreen);
        form.setNamed("Мой полк");
        c.step(form);
        EXPECT_EQ(form.ChosenType(), c.expected) << c.name;
        EXPECT_EQ(form.Lt(), typeName(c.expected)) << c.name;
        EXPECT_EQ(form.pictureType(), c.expected) << c.name;
        // A typed name gives way to a generated one whenever the type changes.
        EXPECT_NE(form.named(), "Мой полк") << c.name;
    }

    // The down button works as the very first press on a fresh dialog.
    ArmyInsertForm fresh(actions, prompts);
    fresh.upd1Click(UpDownButton::Down);
    EXPECT_EQ(fresh.ChosenType(), 14);

    form.FormActivate(0, Dialog, BigScreen);
    std::set<int> seen;
    for (int i = 0; i < UnitTypeCount; ++i) {
        seen.insert(form.ChosenType());
        form.upd1Click(UpDownButton::Up);
    }
    EXPECT_EQ(seen.size(), std::size_t(UnitTypeCount));
    EXPECT_EQ(form.ChosenType(), 0);
}

TEST_F(ArmyInsertFormTest, EachOpeningTakesTheKindButKeepsRaceAndLevel) {
    form.FormActivate(2, Dialog, BigScreen);
    form.RlistbClick(3);
    EXPECT_EQ(form.ChosenRace(), 3);
    EXPECT_EQ(form.pictureOwner(), 3);
    form.setSpl(9);
    form.FormKeyDown(TypeKey::Right);
    EXPECT_EQ(form.ChosenRace(), 3) << "the arrows change the type, never the race";

    form.FormActivate(5, Dialog, BigScreen);
    EXPECT_EQ(form.ChosenType(), 5);
    EXPECT_EQ(form.ChosenRace(), 3);
    EXPECT_EQ(form.raceSelection(), 3);
    EXPECT_EQ(form.spl(), 9);
}

TEST_F(ArmyInsertFormTest, KindsAndRacesOutsideTheTablesFallBackToTheFirst) {
    for (int row : {-1, 15, 40}) {
        form.FormActivate(row, Dialog, BigScreen);
        EXPECT_EQ(form.ChosenType(), 0) << row;
    }
    ArmyInsertForm noRaces(actions, prompts);
    noRaces.FormCreate({});
    noRaces.RlistbClick(4);
    noRaces.FormActivate(1, Dialog, BigScreen);
    EXPECT_EQ(noRaces.ChosenRace(), 0);
    EXPECT_EQ(noRaces.raceSelection(), -1);
}

TEST_F(ArmyInsertFormTest, LevelStaysWithinZeroToTwelve) {
    for (auto [typed, kept] : {std::pair{-3, 0}, {0, 0}, {12, 12}, {13, 12}, {255, 12}}) {
        form.setSpl(typed);
        EXPECT_EQ(form.spl(), kept) << typed;
    }
}

TEST_F(ArmyInsertFormTest, AGeneratedNameLongerThanTypingAllowsIsInsertedWhole) {
    form.FormActivate(0, Dialog, BigScreen);
    form.setNamed("Двадцать две буквы тут"); // 22 characters
    ASSERT_TRUE(form.SpeedButton1Click());
    EXPECT_EQ(session->Armies.at(1).Name(), "Двадцать две буквы тут");
}

class InsertRefusals : public ArmyInsertFormTest {
protected:
    void expectRefused(const std::string& inError) {
        int count = session->Armies.Count;
        form.FormActivate(0, Dialog, BigScreen);
        std::string name = form.named();
        EXPECT_FALSE(form.SpeedButton1Click());
        EXPECT_EQ(session->Armies.Count, count);
        EXPECT_FALSE(session->Scn.Modified);
        EXPECT_EQ(form.named(), name);
        EXPECT_TRUE(prompts.messages.empty());
        ASSERT_EQ(prompts.errors.size(), 1u);
        EXPECT_NE(prompts.errors[0].find(inError), std::string::npos) << prompts.errors[0];
    }
};

TEST_F(InsertRefusals, AFullTable) {
    for (int i = 0; i < MaxArmies; ++i)
        addArmy(1 + i % 20, 1 + i / 20, "");
    expectRefused("500");
}

TEST_F(InsertRefusals, ACellThatHoldsThirtyArmies) {
    for (int i = 0; i < MaxArmiesPerCell - 1; ++i)
        addArmy(4, 6, "");
    form.FormActivate(0, Dialog, BigScreen);
    ASSERT_TRUE(form.SpeedButton1Click()) << "the thirtieth still fits";
    session->Scn.Modified = false;
    prompts.messages.clear();
    expectRefused("30");
}

TEST_F(InsertRefusals, NumbersUsedUp) {
    TArmyRec last;
    last.setId(MaxArmyId);
    last.setX(9);
    last.setY(9);
    session->Armies.assign({last});
    actions.history().startAfresh();
    expectRefused("3000");
}

TEST(DialogPlacement, BelowRightOfTheCellUnlessAnEdgeIsCrossed) {
    struct Case {
        const char* name;
        int cellX, cellY;
        PixelSize screen;
        PixelPoint expected;
    };
    // View at (2, 3), cells of 29 pixels, a dialog of 200 × 150.
    const Case cases[] = {
        {"room on both sides", 4, 6, {1280, 1024}, {(2 + 1) * 29 + 1, (3 + 2) * 30}},
        {"bottom edge", 4, 6, {1280, 299}, {88, 150 - 150 - 29 + 1}},
        {"exactly fits the bottom", 4, 6, {1280, 300}, {88, 150}},
        {"right edge", 10, 6, {461, 1024}, {(8 + 1) * 29 + 1 - 200 - 29 + 1, 150}},
        {"exactly fits the right", 10, 6, {462, 1024}, {262, 150}},
        {"both edges", 10, 6, {400, 200}, {262 - 228, 150 - 178}},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.ViewX = 2;
        view.ViewY = 3;
        view.CellX = c.cellX;
        view.CellY = c.cellY;
        EXPECT_EQ(placeNearCurrentCell(view, {200, 150}, c.screen), c.expected) << c.name;
        EXPECT_EQ(view.ViewCellX, c.cellX - 2) << c.name;
        EXPECT_EQ(view.ViewCellY, c.cellY - 3) << c.name;
    }
}

} // namespace
} // namespace terravik
