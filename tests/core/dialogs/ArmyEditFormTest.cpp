/*
 * Drives the form that lists, changes, deletes and adds the armies of the current cell, without a
 * window. Tests put armies into the table, call activate to fill the form from the cell (4, 6),
 * and then press keys or call the form's methods. Results are checked on both sides, in the
 * session's table and in what the form would show, because an edit has to keep the two in step.
 * Questions are answered from the prompts' scripted list, and the insertion dialog is reached
 * through a callback.
 */
#include "core/dialogs/ArmyEditForm.h"

#include "ArmyDialogFixture.h"
#include "core/dialogs/ArmyInsertForm.h"

namespace terravik {
namespace {

class ArmyEditFormTest : public test::ArmyDialogTest {
protected:
    ArmyEditForm form{actions, prompts};

    // Finds the army by its number, as a row of the form's list and a position in the table are
    // different things once other cells hold armies too.
    const TArmyRec& army(std::int32_t id) {
        return session->Armies.at(session->Armies.PosOfId(id));
    }
};

TEST_F(ArmyEditFormTest, ListsTheCellsArmiesInTableOrder) {
    addArmy(4, 6, "Первый", 3, 2);
    addArmy(5, 6, "Сосед");
    addArmy(4, 6, "", 14, 7);
    form.activate(Dialog, BigScreen);

    EXPECT_FALSE(form.closeRequested());
    // Numbers follow the order of adding, from 1. Army 2 stands on (5, 6) and is left out, so list
    // rows 0 and 1 stand for armies 1 and 3.
    EXPECT_EQ(form.ids(), (std::vector<std::uint16_t>{1, 3}));
    // An entry is the name followed by the type in brackets; without a name the brackets stand
    // alone.
    EXPECT_EQ(form.entries(), (std::vector<std::string>{"Первый[Тип 3]", "[Тип 14]"}));
    EXPECT_EQ(form.selection(), 0);
    EXPECT_EQ(form.typeName(), "Тип 3");
    EXPECT_EQ(form.pictureType(), 3);
    EXPECT_EQ(form.pictureOwner(), 2);
    EXPECT_TRUE(form.overflowNote().empty());

    form.select(1);
    EXPECT_EQ(form.typeName(), "Тип 14");
    EXPECT_EQ(form.pictureOwner(), 7);
}

TEST_F(ArmyEditFormTest, ArrowsChangeTypeAndCtrlArrowsOwnerWithWrapAround) {
    struct Case {
        const char* name;
        int type, owner;
        ListKey key;
        bool ctrl;
        int expectedType, expectedOwner;
    };
    // Types run 0..14 and owners 0..10, both as rings. Values beyond the range step back into it
    // at the end the arrow leads to: type 40 to the right gives 0, as 14 would, and not 41 or a
    // remainder; owner 30 to the left gives 10, not 29.
    const Case cases[] = {
        {"right on type 14", 14, 4, ListKey::Right, false, 0, 4},
        {"left on type 0", 0, 4, ListKey::Left, false, 14, 4},
        {"right on type 6", 6, 4, ListKey::Right, false, 7, 4},
        {"ctrl right on owner 10", 6, 10, ListKey::Right, true, 6, 0},
        {"ctrl left on owner 0", 6, 0, ListKey::Left, true, 6, 10},
        {"ctrl left on owner 5", 6, 5, ListKey::Left, true, 6, 4},
        {"type from a file past 14", 40, 4, ListKey::Right, false, 0, 4},
        {"owner from a file past 10", 6, 30, ListKey::Left, true, 6, 10},
    };
    for (const Case& c : cases) {
        session->Armies.ClearArmies();
        session->Scn.Modified = false;
        // Takes the first table position for another cell, so the army under test is row 0 of the
        // list but position 2 of the table. Mixing the two up would change the wrong army.
        addArmy(1, 1, "Other");
        std::int32_t id = addArmy(4, 6, "Полк", c.type, c.owner);
        form.activate(Dialog, BigScreen);

        EXPECT_TRUE(form.pressKey(c.key, c.ctrl)) << c.name;
        EXPECT_EQ(army(id).UnitType(), c.expectedType) << c.name;
        EXPECT_EQ(army(id).Owner(), c.expectedOwner) << c.name;
        EXPECT_TRUE(session->Scn.Modified) << c.name;
        EXPECT_EQ(form.pictureType(), c.expectedType) << c.name;
        EXPECT_EQ(form.pictureOwner(), c.expectedOwner) << c.name;
        EXPECT_EQ(form.entries()[0], "Полк[" + typeName(c.expectedType) + "]") << c.name;
        EXPECT_EQ(form.typeName(), typeName(c.expectedType)) << c.name;
        // A type change keeps the stats the army was created with.
        EXPECT_EQ(army(id).Stat16(), 0) << c.name;
    }
}

TEST_F(ArmyEditFormTest, DeletingAsksAndTheLastDeletionCloses) {
    addArmy(4, 6, "А", 1);
    addArmy(4, 6, "Б", 2);
    form.activate(Dialog, BigScreen);
    form.select(1);

    // Cancel counts as a refusal just like No: the army stays and the scenario is not marked as
    // modified.
    prompts.answers = {Answer::Cancel};
    form.removeSelected();
    EXPECT_EQ(prompts.questions.back(), "Удалить Б[Тип 2] ?");
    EXPECT_EQ(session->Armies.Count, 2);
    EXPECT_FALSE(session->Scn.Modified);

    prompts.answers = {Answer::Yes};
    // The key takes the same way as removeSelected, question included. Row 1 disappears with its
    // army, so the selection has to return to row 0.
    form.pressKey(ListKey::Delete, false);
    EXPECT_EQ(session->Armies.Count, 1);
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_FALSE(form.closeRequested());
    EXPECT_EQ(form.entries(), (std::vector<std::string>{"А[Тип 1]"}));
    EXPECT_EQ(form.selection(), 0);

    // No answer is scripted for this press. The question count staying at two shows that the key
    // is turned away before anything is asked.
    form.pressKey(ListKey::Delete, true);
    EXPECT_EQ(prompts.questions.size(), 2u) << "Ctrl+Delete does nothing";

    prompts.answers = {Answer::Yes};
    form.removeSelected();
    EXPECT_EQ(session->Armies.Count, 0);
    EXPECT_TRUE(form.closeRequested());
    EXPECT_TRUE(form.entries().empty());

    addArmy(4, 6, "В");
    form.activate(Dialog, BigScreen);
    EXPECT_FALSE(form.closeRequested()) << "a new opening starts open";
}

TEST_F(ArmyEditFormTest, AddingGoesThroughTheInsertionDialogAndRefills) {
    addArmy(4, 6, "Старый", 1);
    ArmyInsertForm insertion(actions, prompts);
    insertion.setRaces({"Север"});
    int shown = 0;
    // Stands in for the window that would show the insertion dialog. It opens the dialog, types a
    // name and inserts within the call, so the new army is in the table by the time the form
    // refills its list.
    form.showInsertion = [&] {
        ++shown;
        insertion.activate(5, Dialog, BigScreen);
        insertion.setArmyName("Новый");
        insertion.insert();
    };
    form.activate(Dialog, BigScreen);
    form.pressKey(ListKey::Insert, true);
    EXPECT_EQ(shown, 0) << "Ctrl+Insert does nothing";

    form.pressKey(ListKey::Insert, false);
    // Row 1 is selected to show that refilling after an insertion moves the selection back to row
    // 0. Together the Insert key and addArmies run the callback twice, hence two new armies.
    form.select(1);
    form.addArmies();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(form.entries(),
              (std::vector<std::string>{"Старый[Тип 1]", "Новый[Тип 5]", "Новый[Тип 5]"}));
    EXPECT_EQ(form.selection(), 0);
}

TEST_F(ArmyEditFormTest, ACellWithMoreThanThirtyArmiesShowsTheFirstThirty) {
    std::vector<TArmyRec> records;
    // Builds 32 armies on one cell. The records are assigned to the table directly because the
    // insertion dialog refuses a thirty-first army; only a table filled in another way gets this
    // far.
    for (int i = 1; i <= MaxArmiesPerCell + 2; ++i) {
        TArmyRec record;
        record.setId(i);
        record.setX(4);
        record.setY(6);
        record.setName("Полк " + std::to_string(i));
        records.push_back(record);
    }
    session->Armies.assign(records);
    form.activate(Dialog, BigScreen);

    ASSERT_EQ(form.entries().size(), std::size_t(MaxArmiesPerCell));
    EXPECT_EQ(form.entries().back(), "Полк 30[Тип 0]");
    // The note must mention the full count, 32, so that the user learns that two armies are not in
    // the list.
    EXPECT_NE(form.overflowNote().find("32"), std::string::npos) << form.overflowNote();
}

} // namespace
} // namespace terravik
