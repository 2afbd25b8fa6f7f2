/*
 * Drives the new, open and save flows against real files in a temporary folder, with scripted
 * answers and a window that logs what it is told to draw. The tests load answers and file names
 * into the prompts, call a flow, then compare the session, the files on disk and the questions
 * asked. Running through them is one rule: a flow that is refused, cancelled or fails leaves both
 * the open scenario and the saved files whole. Descriptor naming is tested on its own, and the
 * last fixture adds the check for map problems before a save.
 */
#include "core/flows/ScenarioFlows.h"

#include "core/flows/CloseQuery.h"
#include "core/flows/DescriptorNaming.h"
#include "core/flows/ProblemsBeforeSave.h"
#include "core/map/CellCodes.h"
#include "core/map/MapFile.h"
#include "core/text/Cp1251.h"
#include "support/FreshDescriptor.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectory.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// Logs each drawing call by name, so that a test can compare not only which parts of the window
// were refreshed but in what order.
struct RecordingScenarioWindow final : ScenarioWindow {
    std::vector<std::string> calls;
    bool newDialogResult = true;
    // Plays the user inside the dialog: it runs before the result is returned, so what it sets in
    // the session is there when NewScenario goes on.
    std::function<void()> onNewDialog;

    void blankMinimap() override { calls.push_back("blank"); }
    void showMinimap() override { calls.push_back("minimap"); }
    void toggleMinimapFrame() override { calls.push_back("frame"); }
    void drawView() override { calls.push_back("view"); }
    void resetScrollBars() override { calls.push_back("scrollbars"); }
    void showRaceMarks() override { calls.push_back("marks"); }
    bool runNewScenarioDialog() override {
        if (onNewDialog)
            onNewDialog();
        return newDialogResult;
    }
};

class ScenarioFlowsTest : public ::testing::Test {
protected:
    // SetUp and the saves move the process's working directory, which all tests in the process
    // share. Declared first, this member is built before any move and destroyed last.
    test::KeepWorkingDirectory keepDirectory;
    test::TempFolder home;
    test::ScriptedPrompts prompts;
    RecordingScenarioWindow window;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    // Members are initialised in the order they are declared, so session, prompts and window must
    // stay above flows. A test that replaces the session needs a new ScenarioFlows too, as this
    // one was built on the old object.
    ScenarioFlows flows{*session, prompts, window};

    void SetUp() override {
        std::filesystem::create_directories(home.file("Scenario"));
        session->HomeDir = home.path();
        std::filesystem::current_path(home.path());
        makeMap(20, 20);
    }
    // The size is kept both in the scenario and in the grid; they are set together here so that a
    // save starts from a map and a descriptor that agree.
    void makeMap(int w, int h) {
        session->Scn.MapW = w;
        session->Scn.MapH = h;
        session->Map.NewMap(w, h, codes::Land, {w, h});
    }
    // The city cell is painted as well as the table entry added, so that map and table match. A
    // failed ASSERT here leaves only this helper: the calling test runs on.
    void addCityAndArmy() {
        session->Map.SetCell(3, 3, codes::City);
        ASSERT_EQ(session->Cities.AddCity(3, 3, "Москва", 3, 50, 0), AddCityResult::Added);
        ASSERT_EQ(session->Armies.AddArmy(2, 4, 5, 5, 7, "Полк"), AddArmyResult::Added);
    }
    std::filesystem::path scenario(const std::string& name) {
        return home.file("Scenario/" + name);
    }
    std::string read(const std::string& name) { return home.read("Scenario/" + name); }
    bool exists(const std::string& name) { return std::filesystem::exists(scenario(name)); }
};

// The bytes of a w × h map file of land, with anything after it.
std::string mapFileOf(int w, int h, const std::string& after = "") {
    TMapGrid grid;
    grid.NewMap(w, h, codes::Land, {w, h});
    Bytes bytes = encodeMap(grid, {w, h});
    return std::string(bytes.begin(), bytes.end()) + after;
}

// Only a final ".scn", in any case, is taken off; a name the descriptor cannot hold in one
// Windows-1251 line is refused, naming what is wrong.
TEST(DescriptorNaming, OnlyAFinalExtensionCountsAndAnUnstorableNameIsRefused) {
    struct Case {
        const char* chosen;
        const char* scn;
        const char* base;
        const char* refusal; // nullptr: the name is taken
    };
    // The extension is added unless the name already ends in one. "plan.scn.old" does not, so it
    // becomes "plan.scn.old.scn" with the base "plan.scn.old", while "NORTH.SCN" keeps its own
    // capitals. ".scn" is all extension, which leaves an empty base and is refused.
    for (Case c : {
             Case{"north", "north.scn", "north", nullptr},
             Case{"/a/b/north.scn", "north.scn", "north", nullptr},
             Case{"NORTH.SCN", "NORTH.SCN", "NORTH", nullptr},
             Case{"plan.scn.old", "plan.scn.old.scn", "plan.scn.old", nullptr},
             Case{"my.scnario.scn", "my.scnario.scn", "my.scnario", nullptr},
             Case{"Север.Scn", "Север.Scn", "Север", nullptr},
             Case{"snow☃man", "snow☃man.scn", "snow☃man", "\"☃\""},
             Case{"two\nlines", "two\nlines.scn", "two\nlines", "перевода строки"},
             Case{"tab\there", "tab\there.scn", "tab\there", "табуляции"},
             Case{" north", " north.scn", " north", "пробел"},
             Case{".scn", ".scn", "", "нет имени"},
         }) {
        DescriptorName name = nameDescriptor(c.chosen);
        EXPECT_EQ(name.scnName, c.scn) << c.chosen;
        EXPECT_EQ(name.baseName, c.base) << c.chosen;
        // Naming and judging are separate steps: nameDescriptor gives both names even for a choice
        // that is refused here.
        Status storable = checkDescriptorName(name);
        EXPECT_EQ(storable.ok(), c.refusal == nullptr) << c.chosen;
        if (!storable) {
            EXPECT_NE(storable.message().find(c.refusal), std::string::npos) << storable.message();
            // The message has to stay on one line even when the refused name itself contains a
            // line break.
            EXPECT_EQ(storable.message().find('\n'), std::string::npos) << storable.message();
        }
    }
}

TEST_F(ScenarioFlowsTest, SaveAsWritesAFreshDescriptorAndDataFilesNamedAfterTheBase) {
    addCityAndArmy();
    // A name left from an earlier scenario: the save must not reuse it but call the map north.map,
    // after the chosen file.
    session->Scn.MapFileName = "old.map";
    session->Scn.Modified = true;
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.SaveAs().ok());
    EXPECT_EQ(prompts.fileRequests[0].title, "Имя сценария(без расширения)");
    EXPECT_EQ(prompts.fileRequests[0].filter, "Нужно дать имя сценарию|*.SCN");
    EXPECT_EQ(prompts.fileRequests[0].startFolder, home.file("Scenario"));
    EXPECT_EQ(read("north.scn"), test::freshDescriptor("north", 20, 20, 2));
    // A 12-byte header and three bytes for each of the 20 × 20 cells: 12 + 1200 = 1212. The one
    // city and the one army take 36 and 84 bytes below.
    EXPECT_EQ(std::filesystem::file_size(scenario("north.map")), 12u + 3u * 400u);
    EXPECT_EQ(std::filesystem::file_size(scenario("north.cts")), 36u);
    EXPECT_EQ(std::filesystem::file_size(scenario("north.uts")), 84u);
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_EQ(session->Scn.ScnName, "north.scn");
    EXPECT_EQ(std::filesystem::current_path(), home.file("Scenario"));
}

TEST_F(ScenarioFlowsTest, SaveWithoutArmiesWritesNoArmyFileAndNoUnitsKey) {
    // The scenario has no name yet, so a plain Save asks for one just as SaveAs does. No north.scn
    // exists, so there is no overwrite question.
    prompts.files = {scenario("north.scn")};
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_TRUE(exists("north.map"));
    EXPECT_FALSE(exists("north.uts"));
    EXPECT_FALSE(exists("north.cts"));
    EXPECT_EQ(session->Scn.ArmiesFileName, "");
    EXPECT_EQ(read("north.scn").find("Units="), std::string::npos);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(ScenarioFlowsTest, SaveAfterOpenAsksToOverwriteAndNoWritesNothing) {
    addCityAndArmy();
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.SaveAs().ok());
    prompts.files = {scenario("north.scn")};
    ASSERT_TRUE(flows.Open().ok());
    std::string before = read("north.map");
    // Changes the map after its bytes were read, so that a write by the refused save would show as
    // a difference.
    session->Map.SetCell(1, 1, codes::Water);
    prompts.answers = {Answer::No};
    // Declining to overwrite is not an error: the status is ok although nothing was written.
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_EQ(prompts.questions, (std::vector<std::string>{OverwriteQuestion}));
    EXPECT_EQ(read("north.map"), before);
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_NE(read("north.map"), before);
}

TEST_F(ScenarioFlowsTest, SaveAsAnsweredNoKeepsTheNewFolderAndNameForTheNextSave) {
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.Save().ok());
    session->Scn.MapFileName = "kept.map";
    std::filesystem::create_directories(home.file("Other"));
    // The chosen file must already exist, or SaveAs would write without the overwrite question
    // that is answered No here.
    home.write("Other/south.scn", "[Files]\r\n");
    prompts.files = {home.file("Other/south.scn")};
    prompts.answers = {Answer::No};
    ASSERT_TRUE(flows.SaveAs().ok());
    EXPECT_EQ(session->Scn.ScnDir, home.file("Other").string() + "/");
    // After the refused save the name still holds the full path; a save that was written leaves
    // the bare file name, as "north.scn" in the first save test.
    EXPECT_EQ(session->Scn.ScnName, home.file("Other/south.scn").string());
    EXPECT_EQ(session->Scn.MapFileName, "");
    EXPECT_FALSE(std::filesystem::exists(home.file("Other/south.map")));

    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(flows.Save().ok());
    // One overwrite question from each of the two saves: the second knows the new place but still
    // may not replace south.scn unasked.
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(home.file("Other/south.map")));
}

TEST_F(ScenarioFlowsTest, OpenReadsTheScenarioAndShowsItFromTheTopLeft) {
    addCityAndArmy();
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.SaveAs().ok());
    // An empty session proves that everything checked below came from the files and not from what
    // was left in memory.
    session = std::make_unique<Session>();
    session->HomeDir = home.path();
    session->ListingFile = home.file("cache/cit");
    ScenarioFlows fresh(*session, prompts, window);
    // Set away from 1 so that the reset to the top left corner can be seen.
    session->View.ViewX = 7;
    session->View.CellX = 9;
    window.calls.clear();
    prompts.files = {scenario("north.scn")};
    ASSERT_TRUE(fresh.Open().ok());
    EXPECT_EQ(prompts.fileRequests.back().filter, "Файлы сценария .SCN|*.scn");
    EXPECT_EQ(session->Scn.MapW, 20);
    EXPECT_EQ(session->Map.X, 20);
    EXPECT_EQ(session->Cities.Count, 1);
    EXPECT_EQ(session->Armies.Count, 1);
    EXPECT_EQ(session->View.ViewX, 1);
    EXPECT_EQ(session->View.CellX, 1);
    EXPECT_FALSE(session->Scn.Modified);
    EXPECT_TRUE(session->MapInputOn);
    // The order counts: the minimap is blanked before anything else is drawn, and its frame is
    // toggled only after the minimap itself is shown.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"blank", "marks", "minimap", "frame", "view",
                                                      "scrollbars"}));
    // Opening also writes the list of cities to ListingFile, in Windows-1251 and not in the UTF-8
    // of the source.
    EXPECT_EQ(home.read("cache/cit"), encodeCp1251("1 - Москва - 3;3;3;1\r\n"));
    EXPECT_EQ(prompts.busyDepth, 0);
}

TEST_F(ScenarioFlowsTest, OpenWithoutCityOrArmyFileEmptiesTheTables) {
    prompts.files = {scenario("plain")};
    ASSERT_TRUE(flows.Save().ok());
    // Filled only after the save, so the descriptor names neither a city nor an army file while
    // both tables have something to lose.
    addCityAndArmy();
    prompts.files = {scenario("plain.scn")};
    ASSERT_TRUE(flows.Open().ok());
    EXPECT_EQ(session->Cities.Count, 0);
    EXPECT_EQ(session->Armies.Count, 0);
}

TEST_F(ScenarioFlowsTest, AFailedOpenLeavesTheOpenScenarioIntact) {
    struct Case {
        const char* name;
        std::string descriptor;
        std::string mapBytes;
        const char* words;
    };
    const Case cases[] = {
        {"missing map", "[Files]\r\nMap=gone.map\r\n", "", "gone.map"},
        {"cut map", "[Files]\r\nMap=cut.map\r\n[MapSize]\r\nX=5\r\nY=5\r\n",
         std::string("\5\0\0\0\5\0\0\0\31\0\0\0", 12) + "abc", "cut.map"},
        {"folder in a name", "[Files]\r\nMap=../x.map\r\n", "", "../x.map"},
        {"missing city file", "[Files]\r\nMap=ok.map\r\nCities=gone.cts\r\n", "", "gone.cts"},
        // A save would crop the map to the descriptor's size, or pad it out.
        {"size that disagrees", "[Files]\r\nMap=cut.map\r\n[MapSize]\r\nX=30\r\nY=96\r\n",
         mapFileOf(120, 96), "30 × 96, а в файле \"cut.map\" карта 120 × 96"},
        {"no size and a map file longer than its header", "[Files]\r\nMap=cut.map\r\n",
         mapFileOf(120, 96, "more"), "не сходится"},
        {"map of no columns", "[Files]\r\nMap=cut.map\r\n[MapSize]\r\nX=120\r\nY=96\r\n",
         mapFileOf(120, 96).replace(0, 4, std::string(4, '\0')), "вне пределов"},
    };
    TMapGrid grid;
    grid.NewMap(4, 4, codes::Water, {4, 4});
    // A sound map, so that the case with the missing city file gets past its map and fails on the
    // cities alone.
    ASSERT_TRUE(WriteMap(grid, scenario("ok.map"), {4, 4}).ok());
    for (const Case& c : cases) {
        addCityAndArmy();
        session->Scn.ScnName = "before.scn";
        session->Scn.Modified = true;
        session->Scn.ScnMoney = 77;
        // The distance of c from the start of the array is its index, giving bad0.scn, bad1.scn
        // and so on. This works only because the loop takes c by reference; a copy would not lie
        // in the array.
        std::string file = std::string("bad") + std::to_string(&c - cases) + ".scn";
        home.write("Scenario/" + file, c.descriptor);
        // Cases without bytes leave the cut.map of an earlier case in place, which is harmless as
        // none of their descriptors names it.
        if (!c.mapBytes.empty())
            home.write("Scenario/cut.map", c.mapBytes);
        // The scenario is marked modified, so Open first asks about saving; No lets it go on to
        // the file that fails.
        prompts.answers = {Answer::No};
        prompts.files = {scenario(file)};
        Status opened = flows.Open();
        ASSERT_FALSE(opened.ok()) << c.name;
        EXPECT_NE(opened.message().find(c.words), std::string::npos) << opened.message();
        EXPECT_EQ(session->Scn.ScnName, "before.scn") << c.name;
        EXPECT_EQ(session->Scn.ScnMoney, 77) << c.name;
        EXPECT_TRUE(session->Scn.Modified) << c.name;
        EXPECT_EQ(session->Map.X, 20) << c.name;
        EXPECT_EQ(session->Map.GetBase(3, 3), codes::City) << c.name;
        EXPECT_EQ(session->Cities.Count, 1) << c.name;
        EXPECT_TRUE(session->MapInputOn) << c.name;
        EXPECT_EQ(prompts.busyDepth, 0);
        // Empties the tables so that the next pass can add the same city and army again and still
        // count one city.
        session->Cities.ClearCities();
        session->Armies.ClearArmies();
    }
}

// Saving such a scenario once wrote a 120 × 96 map as 30 × 96: three quarters of it gone.
TEST_F(ScenarioFlowsTest, ADescriptorWithoutAReadableSizeOpensAtTheMapFilesSize) {
    home.write("Scenario/islands.map", mapFileOf(120, 96));
    // A width too large for a 32-bit number, one that is no number, and no size section: in each
    // case the size has to come from the map file.
    for (const char* size :
         {"[MapSize]\r\nX=99999999999\r\nY=96\r\n", "[MapSize]\r\nX=abc\r\nY=96\r\n", ""}) {
        SCOPED_TRACE(size);
        home.write("Scenario/islands.scn", std::string("[Files]\r\nMap=islands.map\r\n") + size);
        prompts.files = {scenario("islands.scn")};
        ASSERT_TRUE(flows.Open().ok());
        EXPECT_EQ(session->Scn.MapW, 120);
        EXPECT_EQ(session->Scn.MapH, 96);
        EXPECT_EQ(session->Map.FullPreview.width(), 120);
        // The scenario was opened from a file, so Save asks before it overwrites.
        prompts.answers = {Answer::Yes};
        ASSERT_TRUE(flows.Save().ok());
        EXPECT_EQ(read("islands.map"), mapFileOf(120, 96));
        // The save also puts the size taken from the map into the descriptor.
        EXPECT_NE(read("islands.scn").find("X=120\r\nY=96"), std::string::npos);
    }
}

TEST_F(ScenarioFlowsTest, CancellingTheOpenDialogChangesNothingAndTurnsInputBackOn) {
    session->Scn.Modified = true;
    // No file name is scripted, so the open dialog that follows this answer counts as cancelled.
    prompts.answers = {Answer::No};
    ASSERT_TRUE(flows.Open().ok());
    EXPECT_TRUE(session->MapInputOn);
    // No only allows the open to go on: the mark stays until another scenario has really been
    // loaded.
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(prompts.questions,
              (std::vector<std::string>{"Сценарий был изменён,сохранить изменения"}));
}

// Only No drops the changes: Esc (Cancel) on the question, or a save that wrote nothing
// because its dialog was cancelled, stops the open before its dialog, the scenario as it was.
TEST_F(ScenarioFlowsTest, OnlyNoAtTheSaveQuestionLetsAnOpenDropTheChanges) {
    session->Map.SetCell(2, 2, codes::Mountains);
    for (Answer answer : {Answer::Cancel, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Cancel ? "Esc" : "Yes, then the save dialog cancelled");
        session->Scn.Modified = true;
        prompts.questions.clear();
        prompts.fileRequests.clear();
        // One answer for Open and one for OpenFile, which must ask the same question though it
        // shows no open dialog.
        prompts.answers = {answer, answer};
        ASSERT_TRUE(flows.Open().ok());
        // This file does not exist, so an ok status shows that the flow stopped before trying to
        // read it.
        ASSERT_TRUE(flows.OpenFile(scenario("other.scn")).ok());
        EXPECT_EQ(prompts.questions, std::vector<std::string>(2, SaveChangesQuestion));
        EXPECT_EQ(prompts.questionButtons.front(), Buttons::YesNoCancel);
        // Yes asked for a name to save under each time; nothing asked for a file to open.
        EXPECT_EQ(prompts.fileRequests.size(), answer == Answer::Yes ? 2u : 0u);
        EXPECT_TRUE(session->Scn.Modified);
        EXPECT_EQ(session->Map.GetBase(2, 2), codes::Mountains);
        EXPECT_TRUE(session->MapInputOn);
    }
}

// A save that stops between files (as a crash would) has replaced none of them yet: the old
// scenario stays whole, and no temporary is left behind.
TEST_F(ScenarioFlowsTest, AFailedSaveReplacesNoFileAndKeepsTheModifiedMarkAndTheCities) {
    addCityAndArmy();
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.SaveAs().ok());
    // Ids that a save would number anew, and a coastal mark it would set.
    ASSERT_EQ(session->Cities.AddCity(8, 8, "Тверь", 2, 20, 0), AddCityResult::Added);
    session->Cities.RemoveCity(session->Cities.at(1).Id);
    session->Map.SetCell(8, 9, codes::Water);
    // A copy by value, to compare with the table after the failed save: what the save prepares for
    // writing must not stay behind in the session.
    const TCityRec city = session->Cities.at(1);
    std::string cities = read("north.cts");
    std::string map = read("north.map");
    std::string descriptor = read("north.scn");
    session->Scn.ScnMoney = 5;
    std::filesystem::remove(scenario("north.uts"));
    // A file cannot be renamed over a directory, so the save fails at the army file while its
    // other files could be written.
    std::filesystem::create_directory(scenario("north.uts")); // the army file cannot be replaced
    session->Map.SetCell(1, 1, codes::Water);
    session->Cities.SetCityLevel(1, 99);
    session->Scn.Modified = true;
    prompts.answers = {Answer::Yes};
    Status saved = flows.Save();
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.message().find("north.uts"), std::string::npos) << saved.message();
    EXPECT_TRUE(session->Scn.Modified);
    EXPECT_EQ(session->Cities.at(1), city);
    EXPECT_EQ(read("north.map"), map); // written before the failure, but not renamed
    EXPECT_EQ(read("north.cts"), cities);
    EXPECT_EQ(read("north.scn"), descriptor);
    for (const auto& entry : std::filesystem::directory_iterator(home.file("Scenario")))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";
}

TEST_F(ScenarioFlowsTest, NewMakesTheChosenMapAndResetsTheScenario) {
    addCityAndArmy();
    session->Scn.ScnMoney = 5;
    // The size differs from the 20 × 20 of SetUp and width differs from height, so an old size or
    // swapped sides would be noticed.
    window.onNewDialog = [&] {
        session->Scn.MapW = 30;
        session->Scn.MapH = 25;
        session->NewFillCode = codes::Forest;
    };
    ASSERT_TRUE(flows.NewScenario().ok());
    EXPECT_EQ(session->Map.X, 30);
    // Cells count from 1, so this is the far corner: it shows that the fill reached the full width
    // and height.
    EXPECT_EQ(session->Map.GetBase(30, 25), codes::Forest);
    EXPECT_EQ(session->Cities.Count, 0);
    EXPECT_EQ(session->Armies.Count, 0);
    EXPECT_EQ(session->Scn.ScnMoney, 10000);
    EXPECT_EQ(window.calls.back(), "view");

    window.newDialogResult = false;
    // Differs from the 10000 of a fresh scenario, so a reset after the cancelled dialog would
    // show.
    session->Scn.ScnMoney = 5;
    ASSERT_TRUE(flows.NewScenario().ok());
    EXPECT_EQ(session->Scn.ScnMoney, 5);
}

} // namespace
} // namespace terravik

namespace terravik {
namespace {

// Repeats the save flows with the problem check switched on and exactly one problem on the map.
class ProblemsBeforeSaveTest : public ScenarioFlowsTest {
protected:
    int problemsShown = 0;

    void SetUp() override {
        // The base has to run first: its makeMap fills the whole grid and would wipe out the city
        // cell painted below.
        ScenarioFlowsTest::SetUp();
        // The check before a save takes place only once this callback is given; the flow calls it
        // when the user answers No, to show the problems.
        flows.offerProblemsBeforeSave([this] { ++problemsShown; });
        session->Map.SetCell(7, 8, codes::City); // a city cell without a city
        session->Scn.Modified = true;
    }
};

TEST_F(ProblemsBeforeSaveTest, NoWritesNothingAndShowsTheProblems) {
    prompts.answers = {Answer::No};
    ASSERT_TRUE(flows.Save().ok());
    ASSERT_TRUE(flows.SaveAs().ok()); // the script has run out: No again
    EXPECT_EQ(prompts.questions, std::vector<std::string>(2, problemsBeforeSaveQuestion(1)));
    EXPECT_EQ(problemsShown, 2);
    // The question comes before the file dialog, so after No not even SaveAs gets to ask for a
    // name.
    EXPECT_TRUE(prompts.fileRequests.empty());
    EXPECT_TRUE(std::filesystem::is_empty(scenario("")));
    EXPECT_TRUE(session->Scn.Modified);
}

TEST_F(ProblemsBeforeSaveTest, YesSavesAsWithoutTheQuestion) {
    prompts.answers = {Answer::Yes};
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_EQ(prompts.questions, std::vector<std::string>{problemsBeforeSaveQuestion(1)});
    EXPECT_EQ(problemsShown, 0);
    EXPECT_TRUE(exists("north.scn"));
    EXPECT_TRUE(exists("north.map"));
    EXPECT_FALSE(session->Scn.Modified);
}

TEST_F(ProblemsBeforeSaveTest, ASoundScenarioIsSavedWithoutAQuestion) {
    // Painting over the lone city cell removes the only problem. The scenario is still marked
    // modified, which by itself raises no question in Save.
    session->Map.SetCell(7, 8, codes::Land);
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(exists("north.scn"));
}

// Uses the base fixture, where no callback was given, so the same stray city cell is saved without
// a word.
TEST_F(ScenarioFlowsTest, WithoutTheOfferAScenarioWithProblemsIsSavedAsBefore) {
    session->Map.SetCell(7, 8, codes::City);
    prompts.files = {scenario("north")};
    ASSERT_TRUE(flows.Save().ok());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(exists("north.map"));
}

} // namespace
} // namespace terravik
