/*
 * Covers the commands on a map block: clearing, cutting, pasting from the clipboard, and stepping
 * through the history they leave. The editing tools hold the selection or the pending paste, the
 * commands act on it through the shared actions, and the history records a step for each change
 * made. Questions and errors go to scripted prompts, so the tests can tell a command that asked
 * and was refused from one that ran straight through. Refused commands must leave both the map and
 * the history as they were.
 */
#include "core/dialogs/BlockCommands.h"

#include "core/dialogs/HistoryForm.h"
#include "core/tools/BlockCodec.h"
#include "support/EditingFixture.h"
#include "support/ScriptedPrompts.h"

namespace terravik {
namespace {

class BlockCommandsTest : public test::EditingTest {
protected:
    test::ScriptedPrompts prompts;
    PaintStroke stroke{actions};
    EditingTools tools{actions, stroke};
    BlockOptions options;
    const Brush forest{3, "1", "1", false};
};

TEST_F(BlockCommandsTest, AClearLeavesWaterOrTheBrushsGround) {
    EXPECT_EQ(clearingGround(options, forest), codes::Water);
    options.clearToBrush = true;
    EXPECT_EQ(clearingGround(options, forest), codes::Forest);
    // Entry 7 and the city's entry are no ground that could fill a block, so water is used
    // although clearing to the brush is switched on.
    EXPECT_EQ(clearingGround(options, {7, "1", "1", false}), codes::Water); // rivers
    EXPECT_EQ(clearingGround(options, {CityBrushEntry, "1", "1", false}), codes::Water);
}

TEST_F(BlockCommandsTest, ADeleteOverCitiesAndArmiesAsksFirst) {
    // Left column, top row, right column, bottom row, all inclusive: columns 6..13 and rows 8..18
    // make a block of 8 × 11 cells.
    tools.select({6, 8, 13, 18});
    const auto start = savedFiles();
    prompts.answers = {Answer::No};
    EXPECT_FALSE(clearSelection(actions, tools, prompts, options, forest));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions[0].find("городов: 2, войск: 6"), std::string::npos)
        << prompts.questions[0];
    // A No must come before any change: the files a save would write are the same as at the start,
    // and there is no step to undo.
    EXPECT_TRUE(test::sameFiles(savedFiles(), start));
    EXPECT_EQ(history.stepCount(), 0u);

    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(clearSelection(actions, tools, prompts, options, forest));
    EXPECT_EQ(history.undoStep(), StepKind::ClearBlock);
    EXPECT_EQ(session->Cities.CityAt(12, 9), 0);

    // Over the sea, nothing is asked.
    tools.select({30, 22, 35, 26});
    EXPECT_TRUE(clearSelection(actions, tools, prompts, options, forest));
    EXPECT_EQ(prompts.questions.size(), 2u);
}

TEST_F(BlockCommandsTest, ACutAsksOnlyWhenTheCopyLeavesCitiesAndArmiesOut) {
    tools.select({6, 8, 13, 18});
    auto cut = cutSelection(actions, tools, prompts, options, forest);
    ASSERT_TRUE(cut);
    // The copy carries the cities and armies along, so a paste can bring them back and the cut has
    // nothing to warn about.
    EXPECT_EQ(cut->cities.size(), 2u);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(history.undoStep(), StepKind::CutBlock);
    // Puts the cities and armies back, so that the second cut meets the same block and differs
    // only in the option.
    ASSERT_TRUE(history.undo());

    options.withOccupants = false;
    EXPECT_FALSE(cutSelection(actions, tools, prompts, options, forest)); // answered No
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_FALSE(history.canRedo() && history.position() == 1);
}

TEST_F(BlockCommandsTest, AClipboardEntryThatIsNoBlockIsRefusedWithItsReason) {
    Bytes block = encodeBlock(copyBlock(*session, {6, 8, 13, 18}, true));
    Bytes damaged = block;
    // Flips one bit. The data still passes for a map block, as the third error shows, and it is
    // the checksum that gives the damage away.
    damaged[40] ^= 1;
    // The three refusals are an empty clipboard, bytes without the block format, and a block
    // damaged on the way. Each has its own wording, checked in this order below.
    EXPECT_FALSE(pasteClipboard(tools, *session, std::nullopt, {1, 1}, prompts));
    EXPECT_FALSE(pasteClipboard(tools, *session, Bytes{'a', 'b'}, {1, 1}, prompts));
    EXPECT_FALSE(pasteClipboard(tools, *session, damaged, {1, 1}, prompts));
    ASSERT_EQ(prompts.errors.size(), 3u);
    EXPECT_NE(prompts.errors[0].find("нет блока карты"), std::string::npos);
    EXPECT_NE(prompts.errors[1].find("данные другой программы"), std::string::npos);
    EXPECT_NE(prompts.errors[2].find("контрольная сумма"), std::string::npos);
    EXPECT_FALSE(tools.pasting());

    // The block is intact now and is refused for its size alone, 8 × 11 against 7 × 7. The true
    // size is restored afterwards so that the very same bytes can be accepted.
    session->Scn.MapW = session->Scn.MapH = 7; // a map smaller than the block
    EXPECT_FALSE(pasteClipboard(tools, *session, block, {1, 1}, prompts));
    EXPECT_EQ(prompts.errors.back(), "Блок 8 × 11 больше карты 7 × 7");
    session->Scn.MapW = test::SmallMapWidth;
    session->Scn.MapH = test::SmallMapHeight;
    EXPECT_TRUE(pasteClipboard(tools, *session, block, {1, 1}, prompts));
    // Accepting the clipboard only starts a paste. The map is untouched until the block is put
    // down, hence no step in the history yet.
    EXPECT_TRUE(tools.pasting());
    EXPECT_EQ(history.stepCount(), 0u);
}

TEST_F(BlockCommandsTest, TheHistoryListGoesToTheStepClicked) {
    tools.select({20, 13, 22, 15}); // the west island's eastern shore
    ASSERT_TRUE(clearSelection(actions, tools, prompts, options, forest));
    paintCell(2, 2, 1);
    tools.select({1, 1, 3, 3});
    ASSERT_TRUE(clearSelection(actions, tools, prompts, options, forest));
    // Row 0 is the state before the first step, so a row's number equals the history position it
    // leads to: three steps give four rows.
    EXPECT_EQ(
        HistoryForm::rows(history),
        (std::vector<std::string>{"Начало", "удаление блока", "рисование", "удаление блока"}));
    EXPECT_EQ(HistoryForm::currentRow(history), 3);
    // Going from row 3 to row 1 undoes the second clear and then the painting. The result reports
    // the kind of the step undone last, which is why Painting is expected.
    auto back = HistoryForm::goTo(history, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(HistoryForm::currentRow(history), 1);
    // Where both steps undone changed the map: the cell (3, 3) painted and cleared.
    EXPECT_LE(back->area.firstColumn, 3);
    EXPECT_GE(back->area.lastColumn, 3);
    EXPECT_EQ(back->kind, StepKind::Painting);
    EXPECT_TRUE(HistoryForm::goTo(history, 3));
    EXPECT_EQ(history.position(), 3u);
    // Nothing is returned when there is nowhere to go: row 3 is already current, and row 9 lies
    // beyond the last step.
    EXPECT_FALSE(HistoryForm::goTo(history, 3));
    EXPECT_FALSE(HistoryForm::goTo(history, 9));
}

} // namespace
} // namespace terravik
