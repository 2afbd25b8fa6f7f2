/*
 * Drives the editing tools with whole pointer gestures and checks the overlay before the release,
 * then the map, the selection and the undo history after it. Control runs from press through
 * moveTo to release, which carries the gesture out; a press that returns false is left to the
 * brush. Cells count from 1 and a rectangle includes both its corners, on a map 40 cells wide and
 * 30 high.
 */
#include "core/actions/EditingTools.h"

#include "core/map/CellCodes.h"
#include "support/EditingFixture.h"

namespace terravik {
namespace {

class ToolGestures : public test::EditingTest {
protected:
    // Stays declared before the tools: members are initialised in this order, and the tools are
    // built on this stroke.
    PaintStroke stroke{actions};
    EditingTools tools{actions, stroke};
    const Brush forest{3, "1", "1", false};

    // A press on `from`, the pointer moved through `to`, and the release.
    Status drag(MapCell from, MapCell to, bool shift = false) {
        // The press has to be taken by the tools, so a plain brush press cannot go through here.
        // The release's status goes back to the caller, which may expect a refusal. Equal cells
        // make a click.
        EXPECT_TRUE(tools.press(from, shift, forest));
        tools.moveTo(to);
        return tools.release(forest, codes::Water);
    }
};

TEST_F(ToolGestures, ADragSelectsAShiftDragExtendsAndAClickOutsideClears) {
    tools.choose(Tool::Select);
    ASSERT_TRUE(drag({5, 6}, {2, 3}));
    EXPECT_EQ(tools.selection(), (CellRect{2, 3, 5, 6}));
    // The result is the smallest rectangle holding the old selection and the new drag: (2, 3)
    // stays, (5, 6) gives way to (10, 12).
    ASSERT_TRUE(drag({9, 9}, {10, 12}, true));
    EXPECT_EQ(tools.selection(), (CellRect{2, 3, 10, 12}));
    // Past the map's edge the selection stops at it.
    ASSERT_TRUE(drag({30, 20}, {60, 45}));
    EXPECT_EQ(tools.selection(), (CellRect{30, 20, 40, 30}));
    ASSERT_TRUE(drag({1, 1}, {1, 1}));
    EXPECT_EQ(tools.selection(), std::nullopt);
    tools.selectAll();
    EXPECT_EQ(tools.selection(), (CellRect{1, 1, 40, 30}));
    EXPECT_TRUE(tools.cancel());
    // The first cancel dropped the selection, so nothing is left to cancel.
    EXPECT_FALSE(tools.cancel());
    EXPECT_EQ(history.stepCount(), 0u) << "selecting changes nothing";
}

TEST_F(ToolGestures, DraggingTheSelectionMovesItAsOneStep) {
    tools.choose(Tool::Select);
    ASSERT_TRUE(drag({11, 8}, {13, 10}));
    ASSERT_TRUE(tools.press({12, 9}, false, forest));
    tools.moveTo({14, 12});
    ToolOverlay moving = tools.overlay(forest);
    ASSERT_NE(moving.floating, nullptr);
    // The block keeps its offset to the pointer: pressed at (12, 9) and moved to (14, 12), its
    // corner goes by 2 and 3 from (11, 8) to (13, 11).
    EXPECT_EQ(moving.floatingAt, (MapCell{13, 11}));
    EXPECT_TRUE(moving.selectionDragged);
    // Read before the release, which takes the city away from this cell.
    const std::int32_t city = session->Cities.CityAt(12, 9);
    ASSERT_TRUE(tools.release(forest, codes::Water));
    EXPECT_EQ(history.stepCount(), 1u);
    EXPECT_EQ(history.undoStep(), StepKind::MoveBlock);
    EXPECT_EQ(session->Cities.CityAt(14, 12), city);
    EXPECT_EQ(tools.selection(), (CellRect{13, 11, 15, 13}));
    EXPECT_EQ(tools.overlay(forest).floating, nullptr);
    // A press inside that goes nowhere moves nothing.
    ASSERT_TRUE(drag({14, 12}, {14, 12}));
    EXPECT_EQ(history.stepCount(), 1u);
}

TEST_F(ToolGestures, APastedBlockFollowsThePointerUntilAPressPlacesIt) {
    const auto start = savedFiles();
    MapBlock island = copyBlock(*session, {6, 8, 13, 18}, true);
    tools.beginPaste(island, {1, 1});
    tools.moveTo({38, 29}); // kept on the map: the block's corner stops where it fits
    // The block is 8 cells by 11, so its corner can go no further than 40 - 8 + 1 = 33 and 30 - 11
    // + 1 = 20.
    EXPECT_EQ(tools.overlay(forest).floatingAt, (MapCell{33, 20}));
    // Onto the city (19, 12): refused, and still following the pointer.
    tools.moveTo({13, 11});
    // The press itself is taken; the refusal comes from the release.
    Status refused = drag({13, 11}, {13, 11});
    EXPECT_FALSE(refused);
    EXPECT_TRUE(tools.pasting());
    EXPECT_EQ(history.stepCount(), 0u);

    ASSERT_TRUE(drag({26, 18}, {26, 18}));
    EXPECT_FALSE(tools.pasting());
    EXPECT_EQ(history.undoStep(), StepKind::PasteBlock);
    EXPECT_EQ(tools.selection(), (CellRect{26, 18, 33, 28}));
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), start));

    tools.beginPaste(island, {2, 2});
    EXPECT_TRUE(tools.cancel());
    EXPECT_FALSE(tools.pasting());
}

TEST_F(ToolGestures, TheShapesShowWhatTheyWouldPaintAndPaintItAtTheRelease) {
    tools.choose(Tool::Rectangle);
    Brush block{1, "2", "2", false};
    ASSERT_TRUE(tools.press({3, 3}, false, block));
    tools.moveTo({6, 5});
    ToolOverlay drawing = tools.overlay(block);
    // Columns 3 to 6 and rows 3 to 5 make 12 cells, less the 2 inside.
    EXPECT_EQ(drawing.shape.size(), 10u); // a 2 × 2 stamp on each cell of the edge
    EXPECT_EQ(drawing.footprint, std::nullopt);
    EXPECT_EQ(session->Map.GetBase(3, 3), codes::Water) << "nothing painted before the release";
    ASSERT_TRUE(tools.release(block, codes::Water));
    EXPECT_EQ(history.undoStep(), StepKind::Rectangle);
    // The stamp at (6, 5) covers columns 6 and 7, rows 5 and 6.
    EXPECT_NE(session->Map.GetBase(7, 6), codes::Water) << "the stamp reaches past the corner";

    tools.choose(Tool::Fill);
    ASSERT_TRUE(drag({2, 2}, {2, 2}));
    EXPECT_EQ(history.undoStep(), StepKind::Fill);
    EXPECT_EQ(history.stepCount(), 2u);

    tools.choose(Tool::Line);
    const Brush city{CityBrushEntry, "1", "1", false};
    ASSERT_TRUE(tools.press({2, 2}, false, city));
    tools.moveTo({9, 4});
    EXPECT_FALSE(tools.release(city, codes::Water)) << "the city's brush paints no line";
    EXPECT_EQ(history.stepCount(), 2u);
}

TEST_F(ToolGestures, AShiftClickDrawsALineFromTheLastPaintedCell) {
    EXPECT_FALSE(tools.press({9, 9}, true, forest)) << "nothing painted yet: a plain press";
    paintCell(2, 3, 3);
    // The tools share this stroke, so the line starts from the cell set here.
    stroke.continueFrom({3, 4});
    ASSERT_TRUE(tools.press({8, 4}, true, forest));
    ASSERT_TRUE(tools.release(forest, codes::Water));
    EXPECT_EQ(history.undoStep(), StepKind::Line);
    EXPECT_EQ(stroke.lastPainted(), (MapCell{8, 4}));
    EXPECT_FALSE(tools.press({9, 9}, false, forest)) << "a plain press is the brush's own";
}

TEST_F(ToolGestures, TheFootprintIsWhatAPressWouldPaint) {
    tools.moveTo({4, 4});
    // The brush's strings are its width and height, counted from the pointer: 4 + 3 - 1 = 6 and 4
    // + 2 - 1 = 5.
    EXPECT_EQ(tools.overlay({3, "3", "2", false}).footprint, (CellRect{4, 4, 6, 5}));
    EXPECT_EQ(tools.overlay({7, "3", "2", false}).footprint, (CellRect{4, 4, 4, 4}));
    EXPECT_EQ(tools.overlay({3, "3", "2", true}).footprint, (CellRect{4, 4, 4, 4}));
    tools.choose(Tool::Select);
    EXPECT_EQ(tools.overlay(forest).footprint, std::nullopt);
}

} // namespace
} // namespace terravik
