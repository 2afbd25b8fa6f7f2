#include "core/actions/MapSizeActions.h"
#include "support/EditingFixture.h"

namespace terravik {
namespace {

using ResizeMapAction = test::EditingTest;

// The small scenario grown to the largest map (its minimap turning to half scale) and cropped
// with cities and armies cut away: an undo gives back the files of the start byte for byte, a
// redo those of the resize.
TEST_F(ResizeMapAction, UndoGivesBackTheSavedFilesExactlyAndRedoTheResizedOnes) {
    const MapResize resizes[] = {
        {GridColumns, GridRows, 100, 50, codes::Forest, false},
        {25, 12, -10, -6, codes::Water, true},
    };
    for (const MapResize& resize : resizes) {
        SCOPED_TRACE(std::to_string(resize.width) + " x " + std::to_string(resize.height));
        history.startAfresh();
        const auto start = savedFiles();
        auto dropped = resizeMap(actions, resize);
        ASSERT_TRUE(dropped) << dropped.message();
        EXPECT_EQ(session->Scn.MapW, resize.width);
        const auto resized = savedFiles();
        ASSERT_EQ(history.undoStep(), StepKind::ResizeMap);
        auto undone = history.undo();
        ASSERT_TRUE(undone);
        EXPECT_TRUE(undone->resizesMap);
        EXPECT_TRUE(test::sameFiles(savedFiles(), start));
        ASSERT_TRUE(history.redo());
        EXPECT_TRUE(test::sameFiles(savedFiles(), resized));
        ASSERT_TRUE(history.undo());
    }
}

TEST_F(ResizeMapAction, ARefusalOrAResizeToTheSameMapLeavesNoStep) {
    ASSERT_FALSE(resizeMap(actions, {10, 10, 0, 0}));
    EXPECT_FALSE(history.canUndo());
    ASSERT_TRUE(resizeMap(actions, {test::SmallMapWidth, test::SmallMapHeight, 0, 0}));
    EXPECT_FALSE(history.canUndo());
}

// The view keeps showing the cells it showed, moved with them.
TEST_F(ResizeMapAction, TheViewAndTheCurrentCellMoveWithTheirCells) {
    session->View.ViewX = 5;
    session->View.ViewY = 3;
    session->View.CellX = 20;
    session->View.CellY = 10;
    ASSERT_TRUE(resizeMap(actions, {60, 50, 7, 4}));
    EXPECT_EQ(session->View.ViewX, 12);
    EXPECT_EQ(session->View.ViewY, 7);
    EXPECT_EQ(session->View.CellX, 27);
    EXPECT_EQ(session->View.CellY, 14);
}

} // namespace
} // namespace terravik
