/*
 * Compares the tool's resize command with the core's ResizeMap. One session is resized in memory,
 * another is opened from the file the tool wrote, and the two maps must agree cell by cell. A
 * second test crops the map so that an army falls outside, and checks the refusal, the list of
 * what was dropped and the need for --force over an existing scenario.
 */
#include "CliFixture.h"
#include "core/flows/Startup.h"
#include "core/operations/ResizeMap.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/scenario/ScnDescriptor.h"

namespace terravik::test {
namespace {

// The scenario as the editor would open it, with the shipped data's tile rules.
std::unique_ptr<Session> openedForResize(const TempFolder& folder, const std::string& scnName) {
    // The steps depend on each other: the folder and name must be set before the descriptor is
    // read, and the descriptor before the files it names.
    auto session = std::make_unique<Session>();
    EXPECT_TRUE(loadSharedData(*session, DataFolder).ok());
    session->Scn.ScnDir = folder.path().string() + "/";
    session->Scn.ScnName = scnName;
    EXPECT_TRUE(ReadScnDescriptor(session->Scn).ok());
    auto loaded = readScenarioFiles(session->Scn);
    EXPECT_TRUE(loaded.ok()) << (loaded ? "" : loaded.message());
    // A function that returns a value cannot use ASSERT, so a failed load is recorded above and
    // the session is returned without a scenario adopted.
    if (loaded)
        adoptScenario(*session, **loaded);
    return session;
}

// Land with a coast, so that the rendering along the new edges has tiles to choose.
ScenarioFixture coastalFixture() {
    ScenarioFixture f;
    // Land fills columns 1 to 7 of the 10, which leaves water in columns 8 to 10 and a straight
    // coast between.
    f.map->NewMap(f.width, f.height, codes::Water, {f.width, f.height});
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 8; ++y)
            f.map->SetCell(x, y, codes::Land);
    // The new map wiped the cell of the fixture's city, so its code is put back.
    f.map->SetCell(2, 2, codes::City);
    return f;
}

TEST(CliResize, DoesWhatTheEditorsResizeDoesAndLeavesTheOriginal) {
    TempFolder folder;
    coastalFixture().write(folder);
    // Kept to show at the end that the source's descriptor and map were not written to.
    const std::string original = folder.read("s.scn") + folder.read("s.map");
    // The same numbers as on the command line below: size 14 by 11, offset 3,2 and forest for the
    // new cells.
    const MapResize resize{14, 11, 3, 2, codes::Forest};
    auto expected = openedForResize(folder, "s.scn");
    ASSERT_TRUE(ResizeMap(*expected, resize));

    CliRun run = runCli(folder, {"resize", "s.scn", "grown.scn", "--size", "14x11", "--offset",
                                 "3,2", "--fill", "forest"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    auto grown = openedForResize(folder, "grown.scn");
    // The size is settled first, as the loops below read cells up to 14, 11.
    ASSERT_EQ(grown->Scn.MapW, 14);
    ASSERT_EQ(grown->Scn.MapH, 11);
    for (int x = 1; x <= 14; ++x)
        for (int y = 1; y <= 11; ++y) {
            // ASSERT stops at the first cell that differs instead of reporting up to 154 of them.
            ASSERT_EQ(grown->Map.GetBase(x, y), expected->Map.GetBase(x, y)) << x << ", " << y;
            ASSERT_EQ(grown->Map.GetRoad(x, y), expected->Map.GetRoad(x, y)) << x << ", " << y;
        }
    // Cell (1, 1) lies in the added margin. Any tile of the forest class will do, since rendering
    // may choose one other than the plain fill code.
    EXPECT_TRUE(codes::ForestClass.contains(grown->Map.GetBase(1, 1)));
    // The offset moves the city from (2, 2) to (5, 4) and the army from row 3 to row 5.
    EXPECT_EQ(grown->Map.GetBase(5, 4), codes::City);
    EXPECT_EQ(grown->Cities.at(1).X, 5);
    EXPECT_EQ(grown->Armies.at(1).Y(), 5);
    EXPECT_EQ(folder.read("s.scn") + folder.read("s.map"), original);
}

// Without --drop-outside the army the crop cuts away stops it; with it the army goes and is
// listed.
TEST(CliResize, DropsWhatFallsOutsideOnlyWhenAskedAndListsIt) {
    TempFolder folder;
    coastalFixture().write(folder);
    const std::vector<std::string> before = filesIn(folder);
    // Without an offset the crop keeps columns and rows 1 and 2: the city at (2, 2) stays and the
    // army at (3, 3) falls outside.
    const std::vector<std::string> crop = {"resize", "s.scn", "cut.scn", "--size", "2x2"};
    CliRun refused = runCli(folder, crop);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(lineCount(refused.err), 1) << refused.err;
    for (const char* mention :
         {"s.scn", "городов: 0, войск: 1", "войско 1 \"Дружина 1\" (3, 3)", "--drop-outside"})
        EXPECT_NE(refused.err.find(mention), std::string::npos) << mention << " in " << refused.err;
    // The refusal must come before any file of cut.scn is made.
    EXPECT_EQ(filesIn(folder), before);

    std::vector<std::string> dropping = crop;
    dropping.push_back("--drop-outside");
    CliRun run = runCli(folder, dropping);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "удалено: войско 1 \"Дружина 1\" (3, 3)\n");
    auto cut = openedForResize(folder, "cut.scn");
    EXPECT_EQ(cut->Scn.MapW, 2);
    EXPECT_EQ(cut->Cities.Count, 1);
    EXPECT_EQ(cut->Armies.Count, 0);
    // An existing scenario is replaced only with --force.
    EXPECT_EQ(runCli(folder, dropping).status, 2);
    dropping.push_back("--force");
    EXPECT_EQ(runCli(folder, dropping).status, 0);
}

} // namespace
} // namespace terravik::test
