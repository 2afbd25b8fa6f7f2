#include "core/actions/CityActions.h"
#include "core/actions/EditingTools.h"
#include "core/actions/MapActions.h"
#include "core/actions/SettingsActions.h"
#include "core/dialogs/ArmyEditForm.h"
#include "core/dialogs/ArmyInsertForm.h"
#include "core/dialogs/BlockCommands.h"
#include "core/dialogs/CityForm.h"
#include "core/dialogs/CityListForm.h"
#include "core/dialogs/ImportForm.h"
#include "core/dialogs/PlayersForm.h"
#include "core/dialogs/ResizeMapForm.h"
#include "core/dialogs/ScenarioSettingsForm.h"
#include "core/map/CellCodes.h"
#include "core/tools/MapBlock.h"
#include "support/EditingFixture.h"
#include "support/ScriptedPrompts.h"

#include <functional>

namespace terravik {
namespace {

struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// Each command of the window and its dialogs, driven as the window drives it: through the
// dialog's model where it has one, through the tools' gestures, or through the action the
// window's handler calls.
class ActionSteps : public test::EditingTest {
protected:
    test::ScriptedPrompts prompts;
    PaintStroke stroke{actions};
    EditingTools tools{actions, stroke};

    std::pair<int, int> viewPixel(int column, int row) const {
        const ViewState& view = session->View;
        return {view.ViewLeft + column * view.CellPx + 1, view.ViewTop + row * view.CellPx + 1};
    }
    // The city dialog on map cell (x, y), as the window runs it: its model saves or removes
    // inside the action that makes the step.
    void runCityDialog(int x, int y, const std::function<void(CityForm&)>& use) {
        session->View.CellX = x;
        session->View.CellY = y;
        CityForm form;
        editCityInDialog(actions, [&] {
            form.takeCurrentCell(*session);
            form.activate(*session, {1280, 1024}, {250, 210});
            use(form);
        });
    }
    CellPainter painter() {
        return [this](int rx, int ry, std::uint16_t code) {
            session->Map.SetCell(session->View.ViewX + rx, session->View.ViewY + ry, code);
        };
    }
    // The players dialog with a name in every row, race 3's mark turned over, and OK. Its
    // forms are members: clang 14 crashes on a PlayersForm made on the stack.
    PlayersForm playersForm;
    CityForm playersCityForm;
    CityListForm playersCityList;
    void runPlayersDialog() {
        choosePlayersInDialog(actions, [&] {
            playersForm.load(*session);
            for (std::size_t row = 0; row < playersForm.rows.size(); ++row)
                playersForm.rows[row][PlayersForm::NameColumn] = "Раса " + std::to_string(row);
            playersForm.clickCell(*session, 3, PlayersForm::MarkColumn);
            playersForm.accept(*session, prompts, playersCityForm, playersCityList);
        });
    }
    // The army editing dialog on map cell (x, y), its first army selected.
    std::unique_ptr<ArmyEditForm> openArmyEditing(int x, int y) {
        session->View.CellX = x;
        session->View.CellY = y;
        auto form = std::make_unique<ArmyEditForm>(actions, prompts);
        form->activate({200, 150}, {1280, 1024});
        EXPECT_FALSE(form->ids().empty());
        return form;
    }
    // A tool's press on one cell, the pointer moved to another, and the release.
    Status toolDrag(Tool tool, MapCell from, MapCell to, const Brush& brush) {
        tools.choose(tool);
        EXPECT_TRUE(tools.press(from, false, brush));
        tools.moveTo(to);
        return tools.release(brush, codes::Water);
    }
};

// Every command the user has, each on the sample scenario: it makes exactly one step, whose
// name the undo item shows, marks the scenario modified, changes the document nowhere outside
// it, and an undo of it gives back the files of the start. A command whose recording is gone
// fails here, as its step is missing or its change is found outside any step.
TEST_F(ActionSteps, EachCommandIsOneStepUnderItsNameAndItsUndoGivesTheStartBack) {
    struct Case {
        const char* command;
        const char* undoItem; // the text of "Отменить" after the command
        StepKind step;
        std::function<void()> run;
    };
    const Brush land{4, "1", "1", false};
    const Case cases[] = {
        {"a stroke", "Отменить: рисование", StepKind::Painting,
         [&] {
             test::NoFeedback feedback;
             auto [x, y] = viewPixel(2, 2);
             stroke.press(feedback, land, x, y, true);
             auto [dx, dy] = viewPixel(5, 3);
             stroke.drag(feedback, land, dx, dy, true);
             stroke.release();
         }},
        {"renderMap (Ctrl+R)", "Отменить: рендеринг", StepKind::Rendering,
         [&] { renderMap(actions, wholeMapPasses(session->Map)); }},
        {"diversifyMap (Ctrl+C)", "Отменить: разнообразить", StepKind::Diversify,
         [&] { diversifyMap(actions); }},
        {"the import dialog", "Отменить: импорт карты", StepKind::Import,
         [&] {
             PicturePixels picture{"small.bmp", 3, 2, {0x0000FF, 0x808080, 1, 2, 3, 4}};
             NoImportWindow window;
             ImportForm form;
             form.pickColour(0x0000FF, false, false);
             ASSERT_TRUE(form.importPicture(actions, picture, window));
         }},
        {"the city dialog placing", "Отменить: новый город", StepKind::PlaceCity,
         [&] {
             runCityDialog(10, 13, [&](CityForm& form) {
                 form.name = "Новоград";
                 form.level = "30";
                 ASSERT_TRUE(form.save(*session, prompts, painter()));
             });
             ASSERT_NE(session->Cities.CityAt(10, 13), 0);
         }},
        {"the city dialog editing", "Отменить: правка города", StepKind::EditCity,
         [&] {
             runCityDialog(12, 9, [&](CityForm& form) {
                 form.level = "99";
                 ASSERT_TRUE(form.save(*session, prompts, painter()));
             });
         }},
        {"the city dialog removing", "Отменить: удаление города", StepKind::RemoveCity,
         [&] { runCityDialog(19, 12, [&](CityForm& form) { form.removeCity(*session); }); }},
        {"the army insertion dialog", "Отменить: вставка войска", StepKind::InsertArmy,
         [&] {
             session->View.CellX = 3;
             session->View.CellY = 3;
             ArmyInsertForm form(actions, prompts);
             form.setRaces({"Люди", "Эльфы", "Гномы"});
             form.activate(2, {200, 150}, {1280, 1024});
             form.chooseRace(1);
             ASSERT_TRUE(form.insert());
         }},
        {"the army editing dialog, Right", "Отменить: тип войска", StepKind::ArmyUnitType,
         [&] { EXPECT_TRUE(openArmyEditing(9, 17)->pressKey(ListKey::Right, false)); }},
        {"the army editing dialog, Ctrl+Left", "Отменить: владелец войска", StepKind::ArmyOwner,
         [&] { EXPECT_TRUE(openArmyEditing(9, 17)->pressKey(ListKey::Left, true)); }},
        {"the army editing dialog, Удалить", "Отменить: удаление войска", StepKind::RemoveArmy,
         [&] {
             prompts.answers = {Answer::Yes};
             openArmyEditing(10, 18)->removeSelected();
         }},
        {"the settings dialog", "Отменить: установки", StepKind::Settings,
         [&] {
             ScenarioSettingsForm form;
             form.load(session->Scn);
             form.author = "Другой";
             form.descriptionLines = {"Иначе"};
             form.money = "500";
             ASSERT_TRUE(form.accept(actions, prompts));
         }},
        {"the resize dialog", "Отменить: размер карты", StepKind::ResizeMap,
         [&] {
             ResizeMapForm form(session->Scn);
             form.widthText = "30";
             form.heightText = "20";
             form.offsetXText = "-8";
             form.offsetYText = "-2";
             form.offsetsTyped();
             prompts.answers = {Answer::Yes};
             ASSERT_TRUE(form.accept(actions, prompts));
         }},
        {"the players dialog", "Отменить: игроки", StepKind::Players, [&] { runPlayersDialog(); }},
        {"the fill tool", "Отменить: заливка", StepKind::Fill,
         [&] {
             ASSERT_TRUE(toolDrag(Tool::Fill, {29, 14}, {29, 14}, land));
         }},
        {"the rectangle tool", "Отменить: прямоугольник", StepKind::Rectangle,
         [&] {
             ASSERT_TRUE(toolDrag(Tool::Rectangle, {3, 3}, {25, 20}, {8, "1", "1", false}));
         }},
        {"the filled rectangle tool", "Отменить: прямоугольник", StepKind::Rectangle,
         [&] {
             ASSERT_TRUE(toolDrag(Tool::FilledRectangle, {14, 10}, {22, 20}, {3, "1", "1", false}));
         }},
        {"the line tool", "Отменить: линия", StepKind::Line,
         [&] {
             ASSERT_TRUE(toolDrag(Tool::Line, {2, 2}, {30, 25}, {1, "2", "2", false}));
         }},
        {"Shift+Insert and a press", "Отменить: вставка блока", StepKind::PasteBlock,
         [&] {
             tools.beginPaste(copyBlock(*session, {6, 8, 13, 18}, true), {26, 18});
             EXPECT_TRUE(tools.press({26, 18}, false, land));
             ASSERT_TRUE(tools.release(land, codes::Water));
         }},
        {"Shift+Delete", "Отменить: вырезание", StepKind::CutBlock,
         [&] {
             tools.select({5, 7, 14, 18});
             ASSERT_TRUE(cutSelection(actions, tools, prompts, {}, land));
         }},
        {"Delete", "Отменить: удаление блока", StepKind::ClearBlock,
         [&] {
             tools.select({15, 10, 20, 17});
             prompts.answers = {Answer::Yes};
             ASSERT_TRUE(clearSelection(actions, tools, prompts, {}, land));
         }},
        {"the selection dragged", "Отменить: перемещение блока", StepKind::MoveBlock,
         [&] {
             tools.choose(Tool::Select);
             tools.select({6, 8, 13, 18});
             ASSERT_TRUE(toolDrag(Tool::Select, {7, 9}, {25, 17}, land));
         }},
    };
    std::vector<std::string> strayChanges;
    history.setStrayChangeReport(
        [&](const std::string& message) { strayChanges.push_back(message); });
    const auto start = savedFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        session->Scn.Modified = false;
        history.startAfresh();
        tools.clearSelection();
        c.run();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(prompts.errors, std::vector<std::string>{});
        prompts.errors.clear();
        EXPECT_EQ(history.stepCount(), 1u);
        ASSERT_TRUE(history.undoStep());
        EXPECT_EQ(std::string("Отменить: ") + stepName(*history.undoStep()), c.undoItem);
        EXPECT_EQ(history.undoStep(), c.step);
        EXPECT_TRUE(session->Scn.Modified);
        const auto after = savedFiles();
        // The check runs as the next step begins, and as an undo begins.
        changeSettings(actions, {1, "", ""});
        ASSERT_TRUE(history.undo());
        ASSERT_TRUE(history.undo());
        EXPECT_TRUE(test::sameFiles(savedFiles(), start));
        ASSERT_TRUE(history.redo());
        EXPECT_TRUE(test::sameFiles(savedFiles(), after));
        ASSERT_TRUE(history.undo());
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
