#include "core/actions/ArmyActions.h"
#include "core/actions/CityActions.h"
#include "core/actions/MapActions.h"
#include "core/actions/MapSizeActions.h"
#include "core/actions/SettingsActions.h"
#include "core/actions/ToolActions.h"
#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"
#include "support/EditingFixture.h"

#include <functional>

namespace terravik {
namespace {

struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

using ActionSteps = test::EditingTest;

// Every action the user has, each on the sample scenario: it makes exactly one step, under its
// own name, marks the scenario modified, changes the document nowhere outside it, and an undo
// of it gives back the files of the start.
TEST_F(ActionSteps, EachActionIsOneStepUnderItsNameAndItsUndoGivesTheStartBack) {
    struct Case {
        const char* action;
        StepKind step;
        std::function<void()> run;
    };
    const auto viewCell = [this](int column, int row) {
        const ViewState& view = session->View;
        return std::pair(view.ViewLeft + column * view.CellPx + 1,
                         view.ViewTop + row * view.CellPx + 1);
    };
    const Case cases[] = {
        {"a stroke", StepKind::Painting,
         [&] {
             test::NoFeedback feedback;
             PaintStroke stroke(actions);
             Brush brush{4, "1", "1", false};
             auto [x, y] = viewCell(2, 2);
             stroke.press(feedback, brush, x, y, true);
             auto [dx, dy] = viewCell(5, 3);
             stroke.drag(feedback, brush, dx, dy, true);
             stroke.release();
         }},
        {"renderMap", StepKind::Rendering,
         [&] { renderMap(actions, wholeMapPasses(session->Map)); }},
        {"diversifyMap", StepKind::Diversify, [&] { diversifyMap(actions); }},
        {"importMap", StepKind::Import,
         [&] {
             PicturePixels picture{"small.bmp", 3, 2, {0x0000FF, 0x808080, 1, 2, 3, 4}};
             NoImportWindow window;
             ASSERT_TRUE(importMap(actions, {}, picture, window));
         }},
        {"editCityInDialog placing", StepKind::PlaceCity,
         [&] {
             editCityInDialog(actions, [&] {
                 ASSERT_EQ(PlaceCity(*session, 2, 2, "Новоград", 2, 30), AddCityResult::Added);
                 session->Map.SetCell(2, 2, codes::City);
             });
         }},
        {"editCityInDialog editing", StepKind::EditCity,
         [&] {
             editCityInDialog(actions,
                              [&] { EditCity(*session, session->Cities.at(1).Id, 4, 99); });
         }},
        {"editCityInDialog removing", StepKind::RemoveCity,
         [&] {
             const TCityRec city = session->Cities.at(2);
             editCityInDialog(actions, [&] { RemoveCity(*session, city.X, city.Y); });
         }},
        {"insertArmy", StepKind::InsertArmy,
         [&] { ASSERT_EQ(insertArmy(actions, 3, 3, 2, 1, "Полк", 4), AddArmyResult::Added); }},
        {"stepArmyUnitType", StepKind::ArmyUnitType,
         [&] { ASSERT_TRUE(stepArmyUnitType(actions, session->Armies.at(1).Id(), true)); }},
        {"stepArmyOwner", StepKind::ArmyOwner,
         [&] { ASSERT_TRUE(stepArmyOwner(actions, session->Armies.at(1).Id(), false)); }},
        {"removeArmy", StepKind::RemoveArmy,
         [&] { removeArmy(actions, session->Armies.at(2).Id()); }},
        {"changeSettings", StepKind::Settings,
         [&] {
             changeSettings(actions, {500, "Другой", "Иначе"});
         }},
        {"resizeMap", StepKind::ResizeMap,
         [&] {
             MapResize crop{30, 20, -8, -2, codes::Land, true};
             ASSERT_TRUE(resizeMap(actions, crop));
         }},
        {"choosePlayersInDialog", StepKind::Players,
         [&] {
             choosePlayersInDialog(actions,
                                   [&] { session->Scn.RaceOn[3] = !session->Scn.RaceOn[3]; });
         }},
        {"fillRegion", StepKind::Fill,
         [&] {
             ASSERT_TRUE(fillRegion(actions, {29, 14}, {4, "1", "1", false}));
         }},
        {"paintRectangle", StepKind::Rectangle,
         [&] {
             ASSERT_TRUE(paintRectangle(actions, {3, 3, 25, 20}, {8, "1", "1", false}, false));
         }},
        {"paintRectangle filled", StepKind::Rectangle,
         [&] {
             ASSERT_TRUE(paintRectangle(actions, {14, 10, 22, 20}, {3, "1", "1", false}, true));
         }},
        {"paintLine", StepKind::Line,
         [&] {
             ASSERT_TRUE(paintLine(actions, {2, 2}, {30, 25}, {1, "2", "2", false}));
         }},
        {"pasteBlock", StepKind::PasteBlock,
         [&] {
             MapBlock island = copyBlock(*session, {6, 8, 13, 18}, true);
             ASSERT_TRUE(pasteBlock(actions, island, {26, 18}));
         }},
        {"cutBlock", StepKind::CutBlock,
         [&] {
             cutBlock(actions, {5, 7, 14, 18}, codes::Water);
         }},
        {"clearBlock", StepKind::ClearBlock,
         [&] {
             clearBlock(actions, {15, 10, 20, 17}, codes::Desert);
         }},
        {"moveBlock", StepKind::MoveBlock,
         [&] {
             ASSERT_TRUE(moveBlock(actions, {6, 8, 13, 18}, {24, 16}, codes::Water));
         }},
    };
    std::vector<std::string> strayChanges;
    history.setStrayChangeReport(
        [&](const std::string& message) { strayChanges.push_back(message); });
    const auto start = savedFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        session->Scn.Modified = false;
        history.startAfresh();
        c.run();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(history.stepCount(), 1u);
        EXPECT_EQ(history.undoStep(), c.step);
        EXPECT_TRUE(session->Scn.Modified);
        // The check runs as the next step begins, and as an undo begins.
        changeSettings(actions, {1, "", ""});
        ASSERT_TRUE(history.undo());
        ASSERT_TRUE(history.undo());
        EXPECT_TRUE(test::sameFiles(savedFiles(), start));
    }
    EXPECT_EQ(strayChanges, std::vector<std::string>{});
}

// The history tests are as strong as the scenario under them: its rules must give each of the
// three passes cells to write.
TEST_F(ActionSteps, TheSmallScenarioGivesEveryRenderingPassWork) {
    const auto before = std::make_unique<TMapGrid>(session->Map);
    MapPasses all = wholeMapPasses(session->Map);
    all.roads = true;
    renderMap(actions, all);
    const TMapGrid& after = session->Map;
    EXPECT_FALSE(after.Base == before->Base) << "the terrain pass wrote nothing";
    EXPECT_FALSE(after.Overlay == before->Overlay) << "the river pass wrote nothing";
    EXPECT_FALSE(after.Road == before->Road) << "the road pass wrote nothing";
}

// A move that paints after a press outside the view, or a second step begun while a stroke
// is open, still leaves nothing painted outside a step.
TEST_F(ActionSteps, AStrokePaintsNothingOutsideAStep) {
    test::NoFeedback feedback;
    const ViewState& view = session->View;
    Brush brush{4, "1", "1", false};
    auto pixel = [&](int cell, int origin) { return origin + cell * view.CellPx + 1; };
    const auto start = savedFiles();

    PaintStroke stroke(actions);
    EXPECT_EQ(stroke.press(feedback, brush, 0, 0, true).action, PressAction::Ignored);
    EXPECT_FALSE(stroke.open());
    stroke.drag(feedback, brush, pixel(3, view.ViewLeft), pixel(3, view.ViewTop), true);
    EXPECT_TRUE(stroke.open());
    stroke.release();
    EXPECT_FALSE(stroke.open());
    ASSERT_EQ(history.undoStep(), StepKind::Painting);

    stroke.press(feedback, brush, pixel(4, view.ViewLeft), pixel(4, view.ViewTop), true);
    diversifyMap(actions); // commits the stroke's step before its own
    EXPECT_FALSE(stroke.open());
    stroke.drag(feedback, brush, pixel(5, view.ViewLeft), pixel(4, view.ViewTop), true);
    stroke.release();
    EXPECT_EQ(history.stepCount(), 4u);
    while (history.undo()) {
    }
    EXPECT_TRUE(test::sameFiles(savedFiles(), start));
}

} // namespace
} // namespace terravik
