/*
 * Drives the editor's actions with long random sequences and checks that undo and redo lead back
 * to exactly the same documents. act() makes one random action on the shared session, and moves
 * through the history go through moveAndCheck(), which compares the modified mark and the files
 * with those of the last save. Each run must start with startAfresh() and then save(), as the
 * later comparisons rest on that state. A second test fills the history with full-size steps to
 * check its memory limit.
 */
#include "core/actions/ArmyActions.h"
#include "core/actions/CityActions.h"
#include "core/actions/MapActions.h"
#include "core/actions/ToolActions.h"
#include "core/dialogs/ImportForm.h"
#include "core/dialogs/ScenarioSettingsForm.h"
#include "core/editing/MapPasses.h"
#include "core/map/CellCodes.h"
#include "core/operations/CityEdits.h"
#include "support/EditingFixture.h"
#include "support/ScriptedPrompts.h"

#include <random>
#include <tuple>

namespace terravik {
namespace {

// The import calls back into a window; these empty answers let it run without one.
struct NoImportWindow final : ImportWindow {
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// Random user actions over the sample scenario, each made as the window and the dialogs make
// it, with saves, undos and redos among them.
class RandomEdits : public test::EditingTest {
protected:
    // The source of every random choice here. A seed therefore fixes the whole run, and one more
    // or one fewer draw anywhere shifts all actions after it.
    std::mt19937 random;
    test::ScriptedPrompts prompts;
    // The history position of the last save. Without a value it is unequal to every position, so
    // the modified mark is then expected to be set everywhere.
    std::optional<std::size_t> savedAt = 0;
    test::SavedFiles filesAtSave;

    // Gives 0 to n - 1. For n of zero or less it gives 0 and draws no number, which keeps the
    // modulo from dividing by zero.
    int below(int n) { return n <= 0 ? 0 : int(random() % unsigned(n)); }
    // Map columns and rows count from 1. The size is read at each call, so the cells stay on the
    // map after an action has changed its size.
    int column() { return 1 + below(std::max(1, session->Scn.MapW)); }
    int row() { return 1 + below(std::max(1, session->Scn.MapH)); }

    void act() {
        const ViewState& view = session->View;
        // The bound must be one more than the last case number, or the last cases are never
        // reached. Kinds with two labels, such as painting, come up twice as often.
        switch (below(21)) {
        case 0:
        case 1:
            paintCell(below(view.ViewCols), below(view.ViewRows), below(BrushEntryCount),
                      1 + below(3));
            break;
        case 2: {
            test::NoFeedback feedback;
            Brush brush{below(BrushEntryCount), "1", "1", false};
            // One pixel inside the cell's left or top edge, so that the point belongs to this cell
            // and not to the border with the one before.
            auto pixel = [&](int cell, int origin) { return origin + cell * view.CellPx + 1; };
            PaintStroke stroke(actions);
            stroke.press(feedback, brush, pixel(2, view.ViewLeft), pixel(2, view.ViewTop), true);
            // Columns 3 to 8 with c / 2 as the row: the rows run 1, 2, 2, 3, 3, 4, so the stroke
            // bends and does not follow one straight row.
            for (int c = 3; c < 9; ++c)
                stroke.drag(feedback, brush, pixel(c, view.ViewLeft), pixel(c / 2, view.ViewTop),
                            true);
            stroke.release();
            break;
        }
        case 3:
            renderMap(actions, wholeMapPasses(session->Map));
            break;
        case 4:
            // Diversify draws from the session's own generator; seeding it from the test's keeps
            // its outcome tied to the run's seed.
            session->Random.seed(random());
            diversifyMap(actions);
            break;
        case 5: {
            // The city dialog's work inside its opening, as the dialog's model does it.
            int x = column(), y = row();
            std::string name = "Город " + std::to_string(random() % 100000);
            editCityInDialog(actions, [&] {
                // The cell becomes a city only if the table took the record, so that map and table
                // agree. On a refusal, or where a city already stands, nothing is changed.
                if (session->Map.GetBase(x, y) != codes::City &&
                    PlaceCity(*session, x, y, name, 3, 40) == AddCityResult::Added)
                    session->Map.SetCell(x, y, codes::City);
            });
            break;
        }
        case 6:
            if (session->Cities.Count > 0) {
                // Table records count from 1, so the draw covers 1 to Count; the check for an
                // empty table must come first.
                const TCityRec& city = session->Cities.at(1 + below(session->Cities.Count));
                auto owner = std::uint8_t(1 + below(9));
                auto level = std::uint8_t(below(101));
                editCityInDialog(actions, [&] { EditCity(*session, city.Id, owner, level); });
            }
            break;
        case 7:
            if (session->Cities.Count > 0) {
                // A copy of the record, taken before the removal changes the table it lies in.
                const TCityRec city = session->Cities.at(1 + below(session->Cities.Count));
                editCityInDialog(actions, [&] { RemoveCity(*session, city.X, city.Y); });
            }
            break;
        case 8:
            insertArmy(actions, column(), row(), std::uint8_t(below(15)), std::uint8_t(below(11)),
                       "Полк", 3);
            break;
        case 9:
        case 10:
            if (session->Armies.Count > 0) {
                // The army actions find their army by id, not by its place in the table.
                std::int32_t id = session->Armies.at(1 + below(session->Armies.Count)).Id();
                bool forward = below(2) == 1;
                if (below(2) == 1)
                    stepArmyOwner(actions, id, forward);
                else
                    stepArmyUnitType(actions, id, forward);
            }
            break;
        case 11:
            if (session->Armies.Count > 0)
                removeArmy(actions, session->Armies.at(1 + below(session->Armies.Count)).Id());
            break;
        case 12:
            // One in four of one in 21 actions, about 1.4 imports in a run of 120. An import
            // replaces the whole map, so more of them would wipe out much of what the other
            // actions built up.
            if (below(4) == 0)
                importPicture();
            break;
        case 13: {
            ScenarioSettingsForm form;
            form.load(session->Scn);
            form.author = "Автор " + std::to_string(below(1000));
            form.money = std::to_string(below(50000));
            ASSERT_TRUE(form.accept(actions, prompts));
            break;
        }
        case 14:
            save();
            break;
        case 15:
            // One to four moves, about two in three of them undos. This often leaves undone steps
            // behind for the next action to drop.
            for (int n = 1 + below(4); n > 0; --n)
                moveAndCheck(below(3) != 0);
            break;
        case 16:
            (void)fillRegion(actions, {column(), row()}, randomBrush());
            break;
        case 17: {
            // The two corners come in any order, and spanning() makes a box of them.
            MapCell a{column(), row()}, b{column(), row()};
            if (below(3) == 0)
                (void)paintLine(actions, a, b, randomBrush());
            else
                (void)paintRectangle(actions, CellRect::spanning(a, b), randomBrush(),
                                     below(2) == 0);
            break;
        }
        case 18: {
            // A copy, with or without what stands on it, pasted where it fits; a refusal (a
            // city onto a city, the tables full) leaves no step.
            CellRect area = randomArea();
            MapBlock block = copyBlock(*session, area, below(2) == 0);
            // The last place where the block still fits: on a map 30 wide a block 12 wide may
            // start at column 19 at most, and 19 + 12 - 1 = 30.
            MapCell corner{1 + below(session->Scn.MapW - block.width + 1),
                           1 + below(session->Scn.MapH - block.height + 1)};
            (void)pasteBlock(actions, block, corner);
            break;
        }
        case 19:
            if (below(2) == 0)
                cutBlock(actions, randomArea(), codes::Water);
            else
                clearBlock(actions, randomArea(), codes::Forest);
            break;
        case 20: {
            CellRect area = randomArea();
            // Drawn without regard to the area, so the new place may overlap the old one or be the
            // same.
            MapCell corner{1 + below(session->Scn.MapW - area.width() + 1),
                           1 + below(session->Scn.MapH - area.height() + 1)};
            (void)moveBlock(actions, area, corner, below(2) == 0 ? codes::Water : codes::Land);
            break;
        }
        }
        // A new step after undos leaves a saved state among the undone ones behind.
        if (savedAt && *savedAt > history.position())
            savedAt.reset();
    }

    Brush randomBrush() {
        std::string size = std::to_string(1 + below(3));
        return {below(BrushEntryCount), size, size, false};
    }

    // A box of up to 12 × 12 cells on the map.
    CellRect randomArea() {
        MapCell corner{column(), row()};
        CellRect area = CellRect::sized(corner, 1 + below(12), 1 + below(12));
        // A box reaching past the edge is cut off there. The corner itself lies on the map, so at
        // least one cell is left.
        return area.intersected(wholeMap(session->Scn.MapW, session->Scn.MapH));
    }

    void importPicture() {
        PicturePixels picture;
        picture.file = "random.bmp";
        picture.width = 20 + below(60);
        picture.height = 20 + below(40);
        const ColourValue colours[] = {0x0000FF, 0x808080, 0x00C8C8, 0x00A000, 0xE6C878, 0xFF0000};
        for (int i = 0; i < picture.width * picture.height; ++i)
            picture.pixels.push_back(colours[below(6)]);
        ImportForm form;
        // Picks four of the six colours, one with each pair of flags. The last two of the list
        // stay unpicked, so the picture also has pixels that no pick names.
        form.pickColour(0x0000FF, false, false);
        form.pickColour(0x808080, true, false);
        form.pickColour(0x00C8C8, false, true);
        form.pickColour(0x00A000, true, true);
        NoImportWindow window;
        ASSERT_TRUE(form.importPicture(actions, picture, window));
    }

    void save() {
        Status saved = saveScenarioInPlace(*session, test::SmallScenarioName);
        ASSERT_TRUE(saved) << saved.message();
        // The mark and the history are told of the save only after it succeeded. The files to
        // compare with are taken last, because a save may renumber the cities in the document.
        session->Scn.Modified = false;
        history.markSaved();
        savedAt = history.position();
        filesAtSave = savedFiles();
    }

    // An undo or a redo, and the mark it leaves: clear exactly at the saved state, which is
    // then what the files hold.
    void moveAndCheck(bool undo) {
        // With nothing left to undo or redo the document has not moved, so there is nothing to
        // check.
        if (!(undo ? history.undo() : history.redo()))
            return;
        EXPECT_EQ(session->Scn.Modified, savedAt != history.position());
        if (!session->Scn.Modified) {
            EXPECT_TRUE(test::sameFiles(savedFiles(), filesAtSave));
        }
    }
};

TEST_F(RandomEdits, UndoingAllGivesTheFilesOfTheStartAndRedoingAllThoseOfTheEnd) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // The session is not reset between seeds: the second and third runs start from the
        // document the run before left, and only the history begins anew.
        random.seed(seed);
        history.startAfresh();
        save();
        // A copy, because each later save() overwrites filesAtSave.
        const auto start = filesAtSave;
        // The previews and the grid's room beyond the map are in no file; the map is compared
        // whole.
        const auto startMap = std::make_unique<TMapGrid>(session->Map);
        for (int action = 0; action < 120; ++action) {
            act();
            // A failed ASSERT in a helper only returns from that helper; without this check the
            // run would go on from a broken state.
            if (HasFatalFailure())
                return;
        }
        // The last actions may have been undos; going forward to the newest step makes the end
        // state cover all steps kept.
        while (history.canRedo())
            moveAndCheck(false);
        const auto end = savedFiles();
        // Guards against a run that proves little: actions without effect leave no step, and new
        // steps drop undone ones.
        ASSERT_GT(history.stepCount(), 40u);
        ASSERT_EQ(history.position(), history.stepCount()); // nothing was dropped

        while (history.canUndo())
            moveAndCheck(true);
        EXPECT_TRUE(test::sameFiles(savedFiles(), start));
        const TMapGrid& map = session->Map;
        EXPECT_TRUE(map.Base == startMap->Base && map.Overlay == startMap->Overlay &&
                    map.Road == startMap->Road);
        EXPECT_EQ(map.SmallPreview, startMap->SmallPreview);
        EXPECT_EQ(map.FullPreview, startMap->FullPreview);
        EXPECT_EQ(std::tie(map.X, map.Y, map.HalfScale),
                  std::tie(startMap->X, startMap->Y, startMap->HalfScale));
        while (history.canRedo())
            moveAndCheck(false);
        EXPECT_TRUE(test::sameFiles(savedFiles(), end));
    }
}

// Diversify changes most of a full-size map: 200 of them still fit the default limit, and a
// smaller limit drops the oldest steps, with the saved state among them.
using TheLimit = test::EditingTest;

TEST_F(TheLimit, TheLastTwoHundredStepsFitAndTheOldestGoBeyondTheLimit) {
    // The scenario and the grid each hold the map's size, so both are set.
    session->Scn.MapW = GridColumns;
    session->Scn.MapH = GridRows;
    session->Map.NewMap(GridColumns, GridRows, codes::Land, session->Scn.mapSize());
    // Mixes forest into every second column, shifted every 20 rows: column 1 is forest in row 1 (0
    // + 0) but land in row 20 (0 + 1), column 3 land in row 1 (1 + 0).
    for (int x = 1; x <= GridColumns; x += 2)
        for (int y = 1; y <= GridRows; ++y)
            session->Map.SetCell(x, y, (x / 2 + y / 20) % 3 == 0 ? codes::Forest : codes::Land);
    // The map was just changed outside the steps; the history has to take this as its new start.
    history.startAfresh();
    for (int step = 0; step < 200; ++step)
        diversifyMap(actions);
    EXPECT_EQ(history.stepCount(), 200u);
    EXPECT_LE(history.bytes(), EditHistory::DefaultByteLimit);

    // Twice the average step: 200 steps of 100,000 bytes each would give a limit of 200,000, too
    // little for five such steps.
    EditActions smallActions(*session, 2 * history.bytes() / 200);
    EditHistory& small = smallActions.history();
    for (int step = 0; step < 5; ++step)
        diversifyMap(smallActions);
    EXPECT_LE(small.bytes(), small.byteLimit());
    EXPECT_LT(small.stepCount(), 5u);
    // The saved start went with the dropped steps, so even the earliest state still reachable
    // counts as modified.
    while (small.undo())
        EXPECT_TRUE(session->Scn.Modified);
}

} // namespace
} // namespace terravik
