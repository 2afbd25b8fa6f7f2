/*
 * Checks the import that turns a picture's pixels into a map and resets the scenario around it.
 * The fixture gives a test a fresh Session with a 100 by 100 water map and tile rules that never
 * fit, so codes chosen from the colours survive the render unless a test installs its own rule.
 * Tests call the fixture's import, then read grid, scenario and view back from that Session. A
 * recording window notes session values during its callbacks, which shows at what point of the
 * import they come.
 */
#include "core/dialogs/ImportForm.h"
#include "core/operations/ImportMap.h"
#include "core/map/CellCodes.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace terravik {
namespace {

using testing::neverFittingRules;
using testing::uniformRule;

constexpr ColourValue Blue = colourValue(0, 0, 255);
constexpr ColourValue Grey = colourValue(128, 128, 128);
constexpr ColourValue Cyan = colourValue(0, 200, 200);
constexpr ColourValue Green = colourValue(0, 160, 0);
constexpr ColourValue Sand = colourValue(230, 200, 120);
constexpr ColourValue Pink = colourValue(255, 100, 200); // matches none of the chosen colours

// The fields go water, mountains, river, desert, forest. The import tries forest before desert, so
// this order must not be taken for the order of the tests.
const ImportColours Chosen{Blue, Grey, Cyan, Sand, Green};

// Records what the import asked of the window and what the session held at that moment.
struct RecordingWindow final : ImportWindow {
    // Not owned. It must be set before an import runs, since both callbacks read through it; SetUp
    // does so.
    Session* session = nullptr;
    std::vector<std::string> calls;
    // Caught during the call, because the import puts the view back to 1 and a later read could
    // not tell when the frame was toggled.
    int frameViewX = 0;
    int scrollMapW = 0;

    void toggleMinimapFrame() override {
        calls.push_back("frame");
        frameViewX = session->View.ViewX;
    }
    // An old width caught here would mean the scroll bars were reset before the new size was
    // stored.
    void resetScrollBars() override {
        calls.push_back("scroll bars");
        scrollMapW = session->Scn.MapW;
    }
};

// Pixels are listed row by row: cell (x, y) comes from index (y - 1) * width + x - 1. The name is
// fixed because refusal messages must quote it.
PicturePixels picture(int width, int height, std::vector<ColourValue> pixels) {
    return PicturePixels{"island.bmp", width, height, std::move(pixels)};
}

PicturePixels filled(int width, int height, ColourValue colour) {
    return picture(width, height, std::vector<ColourValue>(std::size_t(width * height), colour));
}

class ImportTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    RecordingWindow window;

    void SetUp() override {
        // A fitting rule could replace codes such as 105 or 69 during the import, before a test
        // reads them.
        session->TileRules = neverFittingRules();
        session->Map.NewMap(100, 100, codes::Water, {100, 100});
        // Grid and scenario each keep a size; both start at 100 so that a test can see whether
        // each one was updated or left alone.
        session->Scn.MapW = session->Scn.MapH = 100;
        window.session = session.get();
    }
    Status import(const std::optional<PicturePixels>& pixels,
                  const ImportColours& colours = Chosen) {
        return ImportMap(*session, colours, pixels, window);
    }
    std::uint8_t base(int x, int y) const { return session->Map.GetBase(x, y); }
    std::uint8_t overlay(int x, int y) const { return session->Map.GetOverlay(x, y); }
};

// Pixels go column by column into the grid: pixel (x - 1, y - 1) is cell (x, y).
TEST_F(ImportTest, EachPixelBecomesTheCellAtItsPlaceWithTheTerrainOfItsColour) {
    // Three pixels to a row, so Green, the fourth, lands on cell (1, 2) and Sand on cell (2, 2).
    ASSERT_TRUE(import(picture(3, 2, {Blue, Grey, Cyan, Green, Sand, Pink})).ok());

    EXPECT_EQ(session->Map.X, 3);
    EXPECT_EQ(session->Map.Y, 2);
    EXPECT_EQ(session->Scn.MapW, 3);
    EXPECT_EQ(session->Scn.MapH, 2);
    struct Cell {
        int x, y;
        std::uint8_t base, overlay;
    };
    // A river is the one terrain here that sets an overlay; its base is plain land, the same base
    // that the unmatched Pink gets.
    for (Cell c : {Cell{1, 1, 0, 0}, Cell{2, 1, 105, 0}, Cell{3, 1, 1, 110}, Cell{1, 2, 69, 0},
                   Cell{2, 2, 47, 0}, Cell{3, 2, 1, 0}}) {
        EXPECT_EQ(base(c.x, c.y), c.base) << c.x << "," << c.y;
        EXPECT_EQ(overlay(c.x, c.y), c.overlay) << c.x << "," << c.y;
    }
    EXPECT_EQ(session->Map.FullPreview.width(), 3);
    EXPECT_EQ(session->Map.FullPreview.height(), 2);
}

TEST_F(ImportTest, PictureMatchingNoColourGivesLandWithoutRiversOrRoads) {
    // Both layers start full, so the zeros checked below must have been written by the import.
    session->Map.Overlay.fill(110);
    session->Map.Road.fill(1);

    ASSERT_TRUE(import(filled(40, 30, Pink)).ok());

    for (int x = 1; x <= 40; ++x)
        for (int y = 1; y <= 30; ++y) {
            ASSERT_EQ(base(x, y), codes::Land) << x << "," << y;
            ASSERT_EQ(overlay(x, y), 0) << x << "," << y;
            ASSERT_EQ(session->Map.GetRoad(x, y), 0) << x << "," << y;
        }
}

// One pixel against the chosen colours: the first test that holds decides.
TEST_F(ImportTest, TestsRunInOrderWithTheirTolerances) {
    struct Case {
        const char* what;
        ImportColours colours;
        ColourValue pixel;
        std::uint8_t base, overlay;
    };
    // The river tolerance is 20 either way: for 1000, both 980 and 1020 would match, while 1021
    // falls through to land. Colours a case does not test are set far from its pixel, so that they
    // cannot catch it. In the two "near both" cases the pixel 1005 is 5 away from each candidate,
    // which leaves the order of the tests to decide.
    const Case cases[] = {
        {"water is exact", {100, 500, 900, 900, 900}, 101, 1, 0},
        {"mountains are exact", {500, 100, 900, 900, 900}, 99, 1, 0},
        {"river at its upper bound", Chosen, Cyan + 20, 1, 110},
        {"river just past it", {Blue, Grey, 1000, 5000, 5000}, 1021, 1, 0},
        {"river at its lower bound", {Blue, Grey, 1000, 5000, 5000}, 980, 1, 110},
        {"near both river and forest: river", {Blue, Grey, 1000, 5000, 1010}, 1005, 1, 110},
        {"near both forest and desert: forest", {Blue, Grey, 9000, 1010, 1000}, 1005, 69, 0},
        {"water before a near river", {1000, Grey, 1000, 5000, 5000}, 1000, 0, 0},
        {"mountains before a near forest", {Blue, 1000, 9000, 5000, 1000}, 1000, 105, 0},
        // The tolerance is on the whole integer: one step of green is 256 away.
        {"green one step off is no river", {Blue, Grey, 0x4000, 9, 9}, 0x4100, 1, 0},
    };
    // The cases share one session, which works because an import replaces the cells the previous
    // one left.
    for (const Case& c : cases) {
        ASSERT_TRUE(import(filled(1, 1, c.pixel), c.colours).ok()) << c.what;
        EXPECT_EQ(base(1, 1), c.base) << c.what;
        EXPECT_EQ(overlay(1, 1), c.overlay) << c.what;
    }
}

// An unpicked water colour still takes part and equals black. Water is tested first, so no other
// unpicked colour can claim the black pixel.
TEST_F(ImportTest, BlackBecomesWaterWhileTheWaterColourWasNeverChosen) {
    ImportForm form;
    form.pickColour(Grey, true, false); // mountains only

    ASSERT_TRUE(import(picture(2, 1, {colourValue(0, 0, 0), Grey}), form.colours()).ok());

    EXPECT_EQ(base(1, 1), codes::Water);
    EXPECT_EQ(base(2, 1), 105);
}

TEST_F(ImportTest, EmptiesTheTablesAndResetsTheSettingsButKeepsNamesAndModified) {
    ASSERT_EQ(session->Cities.AddCity(3, 3, "Город", 1, 5, 0), AddCityResult::Added);
    ASSERT_EQ(session->Armies.AddArmy(0, 1, 4, 4, 0, "Отряд"), AddArmyResult::Added);
    ScenarioState& scn = session->Scn;
    // The settings and the view get values unlike those expected after the reset, so a skipped
    // reset shows.
    scn.ScnMoney = 55;
    scn.ScnAuthor = "Автор";
    scn.ScnDescription = "Описание";
    scn.ScnDir = "/home/scenarios/";
    scn.ScnName = "war.scn";
    scn.MapFileName = "war.map";
    scn.CitiesFileName = "war.cts";
    scn.ArmiesFileName = "war.uts";
    scn.RaceOn[3] = true;
    session->View.CellX = 7;
    session->View.CellY = 8;
    session->View.ViewX = 5;
    session->View.ViewY = 6;

    // Both values are tried because an import that forced the flag either way would pass with just
    // one of them.
    for (bool modified : {false, true}) {
        scn.Modified = modified;
        ASSERT_TRUE(import(filled(30, 20, Blue)).ok());
        EXPECT_EQ(scn.Modified, modified);
    }

    EXPECT_EQ(session->Cities.Count, 0);
    EXPECT_EQ(session->Armies.Count, 0);
    EXPECT_EQ(scn.ScnMoney, 10000);
    EXPECT_EQ(scn.ScnAuthor, "Народ");
    EXPECT_EQ(scn.ScnDescription, "Просто еще один сценарий...");
    EXPECT_EQ(scn.ScnDir, "/home/scenarios/");
    EXPECT_EQ(scn.ScnName, "war.scn");
    EXPECT_EQ(scn.MapFileName, "war.map");
    EXPECT_EQ(scn.CitiesFileName, "war.cts");
    EXPECT_EQ(scn.ArmiesFileName, "war.uts");
    EXPECT_TRUE(scn.raceOn(3));
    EXPECT_EQ(session->View.CellX, 1);
    EXPECT_EQ(session->View.CellY, 1);
    EXPECT_EQ(session->View.ViewX, 1);
    EXPECT_EQ(session->View.ViewY, 1);
}

// The frame is erased where it stood; the scroll bars are set for the new size.
TEST_F(ImportTest, AsksTheWindowToEraseTheFrameThenToResetTheScrollBars) {
    session->View.ViewX = 5;

    ASSERT_TRUE(import(filled(60, 50, Blue)).ok());

    EXPECT_EQ(window.calls, (std::vector<std::string>{"frame", "scroll bars"}));
    // The old column 5, not 1, proves that the frame was toggled before the view was reset.
    EXPECT_EQ(window.frameViewX, 5);
    EXPECT_EQ(window.scrollMapW, 60);
}

// Water becomes code 7 by a rule that fits water cells alone; the view covers a part only.
TEST_F(ImportTest, RendersTheTerrainOfTheWholeMapThenRebuildsThePreviews) {
    // Value 9 accepts any terrain and the centre value 0 asks for water, so the rule fits a water
    // cell whatever its neighbours are.
    TTileRule waterOnly = uniformRule(7, 9);
    waterOnly.set(2, 2, 0);
    session->TileRules.rule(1) = waterOnly;
    std::vector<ColourValue> pixels(60 * 50, Pink);
    pixels[48 * 60 + 58] = Blue; // cell (59, 49), far outside the view at (1, 1)
    pixels[0] = Cyan;            // a river stays land for the terrain rules

    ASSERT_TRUE(import(picture(60, 50, pixels)).ok());

    // The import first gives this cell the water code 0; the rule then turns it into 7, which
    // happens only if the render covers more than the view.
    EXPECT_EQ(base(59, 49), 7);
    EXPECT_EQ(base(1, 1), codes::Land);
    EXPECT_EQ(overlay(1, 1), 110);
    // The preview is indexed by cell number, as the grid keeps it.
    EXPECT_EQ(session->Map.FullPreview.pixel(59, 49), colourOfCode(7));
    // The neighbour keeps the land colour, so the preview changed at the one cell the rule fitted.
    // Previews built before the render would show water at (59, 49).
    EXPECT_EQ(session->Map.FullPreview.pixel(58, 49), colourOfCode(codes::Land));
}

TEST_F(ImportTest, RefusesAPictureLargerThanTheGridAndChangesNothing) {
    // Marks in the map, the settings and the city table, so that a refusal that came after some of
    // the work would be noticed.
    session->Map.Base[TMapGrid::cellIndex(2, 2)] = 68;
    session->Scn.ScnMoney = 55;
    session->Cities.AddCity(3, 3, "Город", 1, 5, 0);
    struct Case {
        int width, height;
        const char* size;
    };
    // The first two sizes break one limit each, by a single cell, against 402 by 340; an empty
    // picture is refused with the same limits in its message.
    for (Case c : {Case{403, 10, "403 × 10"}, Case{10, 341, "10 × 341"}, Case{0, 0, "0 × 0"}}) {
        Status status = import(filled(c.width, c.height, Blue));

        ASSERT_FALSE(status.ok()) << c.size;
        EXPECT_NE(status.message().find(c.size), std::string::npos) << status.message();
        EXPECT_NE(status.message().find("402 × 340"), std::string::npos) << status.message();
        EXPECT_NE(status.message().find("island.bmp"), std::string::npos) << status.message();
    }
    EXPECT_EQ(session->Map.X, 100);
    EXPECT_EQ(session->Scn.MapW, 100);
    EXPECT_EQ(base(2, 2), 68);
    EXPECT_EQ(session->Scn.ScnMoney, 55);
    EXPECT_EQ(session->Cities.Count, 1);
    // The refusal comes before the window is asked for anything, so the frame and scroll bars
    // still suit the old map.
    EXPECT_TRUE(window.calls.empty());
}

// The limits are inclusive: the last column and row are filled too.
TEST_F(ImportTest, TakesAPictureAsLargeAsTheGrid) {
    ASSERT_TRUE(import(filled(402, 340, Pink)).ok());
    EXPECT_EQ(session->Map.X, 402);
    EXPECT_EQ(base(402, 340), codes::Land);
    EXPECT_TRUE(session->Map.HalfScale);
}

// An empty optional stands for no picture. The refusal has its own message and, like the one for
// size, leaves the session as it was.
TEST_F(ImportTest, RefusesToImportBeforeAPictureWasOpened) {
    session->Scn.ScnMoney = 55;

    Status status = import(std::nullopt);

    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), NoPictureMessage);
    EXPECT_EQ(session->Map.X, 100);
    EXPECT_EQ(session->Scn.ScnMoney, 55);
    EXPECT_TRUE(window.calls.empty());
}

} // namespace
} // namespace terravik
