/*
 * Checks the history's rules one at a time on a small scenario: what makes a step, what undo and
 * redo restore, when the modified mark clears, and how much memory many steps take. Changes go
 * through the edit actions, which record the steps; the tests then move through the history and
 * compare the document, or the files it would be saved as, with copies taken earlier. Such copies
 * must be taken before the change, since undo works on the same session.
 */
#include "core/actions/ArmyActions.h"
#include "core/actions/CityActions.h"
#include "core/actions/MapActions.h"
#include "core/actions/SettingsActions.h"
#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"
#include "support/EditingFixture.h"

#include <random>

namespace terravik {
namespace {

using HistoryTest = test::EditingTest;

TEST_F(HistoryTest, AStepKeepsOnlyWhatItChangedAndAnActionWithoutChangeLeavesNone) {
    const ScenarioState& scn = session->Scn;
    // Sets the values already there, so the document before and after is the same and no step is
    // kept.
    changeSettings(actions, {scn.ScnMoney, scn.ScnAuthor, scn.ScnDescription});
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undoStep(), std::nullopt);

    paintCell(3, 3, 1);
    ASSERT_EQ(history.stepCount(), 1u);
    EXPECT_EQ(history.undoStep(), StepKind::Painting);
    // The full grid has 402 × 340 = 136,680 cells, so a step holding a copy of even one layer
    // could not stay below this.
    EXPECT_LT(history.bytes(), 1024u);
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(HistoryTest, UndoAndRedoSwapTheStepsInTurnAndANewStepDropsWhatWasUndone) {
    auto before = savedFiles();
    paintCell(2, 2, 2);
    auto painted = savedFiles();
    // If painting changed nothing, the comparisons after the undos would pass without proving
    // anything.
    ASSERT_FALSE(test::sameFiles(before, painted));
    session->Random.seed(5);
    diversifyMap(actions);
    EXPECT_EQ(history.undoStep(), StepKind::Diversify);

    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), painted));
    EXPECT_EQ(history.redoStep(), StepKind::Diversify);
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), before));
    // Both steps are undone. A further undo is refused, and the mark stays clear because the start
    // counts as saved.
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(session->Scn.Modified);
    ASSERT_TRUE(history.redo());
    EXPECT_TRUE(test::sameFiles(savedFiles(), painted));
    EXPECT_TRUE(session->Scn.Modified);

    // Diversify is still undone here, so the new step takes its place: one step kept and one added
    // make two.
    paintCell(2, 2, 3);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.stepCount(), 2u);
}

TEST_F(HistoryTest, TheModifiedMarkIsClearExactlyAtTheSavedState) {
    paintCell(2, 2, 2);
    paintCell(3, 2, 2);
    Status saved = saveScenarioInPlace(*session, test::SmallScenarioName);
    ASSERT_TRUE(saved) << saved.message();
    session->Scn.Modified = false;
    history.markSaved();

    history.undo();
    EXPECT_TRUE(session->Scn.Modified);
    history.redo();
    EXPECT_FALSE(session->Scn.Modified);
    // A new step after an undo leaves the saved state behind for good.
    history.undo();
    // This step ends at position 2 again, the number of the saved state, but with another
    // document. The history must not take the equal number for the saved state.
    paintCell(7, 7, 4);
    history.undo();
    EXPECT_TRUE(session->Scn.Modified);
    history.startAfresh();
    EXPECT_FALSE(history.canUndo());
}

TEST_F(HistoryTest, CityAndArmyStepsRestoreTheTablesWithTheirIdsAndOrder) {
    auto before = savedFiles();
    const int cities = session->Cities.Count;
    const int armies = session->Armies.Count;
    // Removing the first record leaves several behind it, so the undo has to restore an order and
    // not just a count.
    ASSERT_GT(cities, 2);
    ASSERT_GT(armies, 2);
    const TCityRec first = session->Cities.at(1);
    const TArmyRec firstArmy = session->Armies.at(1);
    // The action is not told what the work inside it does; the kind of step has to follow from the
    // change itself.
    editCityInDialog(actions, [&] { RemoveCity(*session, first.X, first.Y); });
    EXPECT_EQ(history.undoStep(), StepKind::RemoveCity);
    removeArmy(actions, firstArmy.Id());
    ASSERT_EQ(session->Cities.Count, cities - 1);
    history.undo();
    history.undo();
    EXPECT_EQ(session->Cities.Count, cities);
    EXPECT_EQ(session->Cities.at(1), first);
    EXPECT_EQ(session->Armies.at(1), firstArmy);
    // Finding the army by its id must work again too, not only reading it by position.
    EXPECT_EQ(session->Armies.PosOfId(firstArmy.Id()), 1);
    EXPECT_EQ(session->Map.GetBase(first.X, first.Y), codes::City);
    EXPECT_TRUE(test::sameFiles(savedFiles(), before));
}

TEST_F(HistoryTest, AnUndoneChangeTellsWhereItIs) {
    paintCell(4, 6, 1);
    auto move = history.undo();
    ASSERT_TRUE(move);
    const ViewState& view = session->View;
    EXPECT_FALSE(move->area.empty());
    // The area may be larger than the painted cell but must cover it. Cells of the view count from
    // its corner, hence ViewX + 4.
    EXPECT_LE(move->area.firstColumn, view.ViewX + 4);
    EXPECT_GE(move->area.lastColumn, view.ViewX + 4);
    EXPECT_TRUE(inSight(move->area, view));
    ViewState elsewhere = view;
    // A view that begins one column past the area is the nearest one that shows none of it.
    elsewhere.ViewX = move->area.lastColumn + 1;
    EXPECT_FALSE(inSight(move->area, elsewhere));
    EXPECT_FALSE(move->resizesMap);
}

struct SilentImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// A picture of the largest map in which every pixel is drawn at random from the five
// terrains' colours and plain land, so that each import changes nearly every cell, river and
// preview pixel of the one before it.
PicturePixels noisePicture(std::mt19937& random) {
    static constexpr ColourValue Colours[] = {1, 2, 100, 200, 300, 5000};
    PicturePixels picture{"noise.bmp", GridColumns, GridRows, {}};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Colours) - 1);
    picture.pixels.resize(GridCells);
    for (ColourValue& pixel : picture.pixels)
        pixel = Colours[pick(random)];
    return picture;
}

TEST_F(HistoryTest, TwoHundredImportsOfTheLargestMapCanAllBeUndoneWithinTheLimit) {
    // The same five values noisePicture draws from; its sixth, 5000, is none of them and comes out
    // as plain land.
    const ImportColours colours{1, 2, 100, 300, 200};
    SilentImportWindow window;
    std::mt19937 random(33);
    // The generator runs on from call to call, so each import gets another picture.
    auto import = [&] {
        Status imported = importMap(actions, colours, noisePicture(random), window);
        ASSERT_TRUE(imported) << imported.message();
    };
    import();
    // Taken after the first import, at position 1: from position 201 it takes 200 undos to come
    // back here.
    auto first = std::make_unique<ScenarioDocument>(session->document());
    constexpr int Steps = 200;
    for (int i = 0; i < Steps; ++i)
        import();
    ASSERT_EQ(history.position(), std::size_t(Steps) + 1);
    EXPECT_LE(history.bytes(), EditHistory::DefaultByteLimit);
    for (int i = 0; i < Steps; ++i)
        ASSERT_TRUE(history.undo()) << "step " << i;
    EXPECT_EQ(session->Map.Base, first->Map.Base);
    EXPECT_EQ(session->Map.Overlay, first->Map.Overlay);
    EXPECT_EQ(session->Map.FullPreview, first->Map.FullPreview);
    EXPECT_EQ(session->Map.SmallPreview, first->Map.SmallPreview);
    EXPECT_EQ(session->Map.HalfScale, first->Map.HalfScale);
}

TEST(StepNames, EveryKindHasAShortRussianName) {
    std::set<std::string> names;
    // Relies on ResizeMap being the last kind. The set drops equal names, so its size matches the
    // number of kinds only if no two share one.
    for (int kind = 0; kind <= int(StepKind::ResizeMap); ++kind)
        names.insert(stepName(StepKind(kind)));
    EXPECT_EQ(names.size(), std::size_t(StepKind::ResizeMap) + 1);
    EXPECT_EQ(std::string(stepName(StepKind::Painting)), "рисование");
    EXPECT_EQ(std::string(stepName(StepKind::Diversify)), "разнообразить");
    // The kind follows from the number of cities before and after: 3 to 4 is a placing, 3 to 2 a
    // removal, 3 to 3 an edit.
    EXPECT_EQ(cityStepKind(3, 4), StepKind::PlaceCity);
    EXPECT_EQ(cityStepKind(3, 2), StepKind::RemoveCity);
    EXPECT_EQ(cityStepKind(3, 3), StepKind::EditCity);
}

} // namespace
} // namespace terravik
