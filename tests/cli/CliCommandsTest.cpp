/*
 * Runs the command-line tool on scenarios in temporary folders and compares the files it writes
 * with what the editor's own functions make of the same input. A typical test writes a fixture,
 * computes the expected map or picture in memory, runs the command and opens the result through
 * the same loading calls as the editor. Where a command draws random numbers, both sides get the
 * same seed. Refusals are tested too: they give exit status 2, and several tests also look at the
 * files to see that a refused run changed nothing. Map cells count from 1, picture pixels from 0.
 */
#include "CliFixture.h"
#include "core/common/RandomSource.h"
#include "core/editing/Diversify.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/flows/Startup.h"
#include "core/operations/ImportMap.h"
#include "core/operations/ResizeMap.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/session/Session.h"
#include "render/ImageLists.h"
#include "render/ImportPixels.h"
#include "render/ViewComposer.h"

#include <QImage>
#include <set>
#include <tuple>

namespace terravik::test {
namespace {

// A session with the shared data loaded and no scenario read. It returns a value, so it must use
// EXPECT; the ASSERT macros work only in functions returning void.
std::unique_ptr<Session> sharedData() {
    auto session = std::make_unique<Session>();
    EXPECT_TRUE(loadSharedData(*session, DataFolder).ok());
    return session;
}

// The scenario as the editor would open it.
std::unique_ptr<Session> opened(const TempFolder& folder, const std::string& scnName) {
    // The folder needs its closing slash. The descriptor is read before the data files, because
    // readScenarioFiles is given nothing but Scn and takes their names from it.
    auto session = sharedData();
    session->Scn.ScnDir = folder.path().string() + "/";
    session->Scn.ScnName = scnName;
    EXPECT_TRUE(ReadScnDescriptor(session->Scn).ok());
    auto loaded = readScenarioFiles(session->Scn);
    EXPECT_TRUE(loaded.ok()) << (loaded ? "" : loaded.message());
    // A failed load is reported above and the scenario is not adopted, so the caller gets a
    // session without its map instead of a crash on an empty result.
    if (loaded)
        adoptScenario(*session, **loaded);
    return session;
}

// Compares the three layers cell by cell, both bounds included, and leaves at the first difference
// so that one fault does not print hundreds of lines. That ends this function only; the calling
// test goes on.
void expectSameLayers(const TMapGrid& a, const TMapGrid& b, int width, int height) {
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            ASSERT_EQ(a.GetBase(x, y), b.GetBase(x, y)) << x << ", " << y;
            ASSERT_EQ(a.GetOverlay(x, y), b.GetOverlay(x, y)) << x << ", " << y;
            ASSERT_EQ(a.GetRoad(x, y), b.GetRoad(x, y)) << x << ", " << y;
        }
}

// An island of land with a road across it, in water, not yet rendered.
ScenarioFixture island() {
    // Land fills columns 2 to 8 and rows 2 to 6 of the fixture's map. The road on row 4 runs from
    // column 3 to 7, leaving one cell of bare land at either end.
    ScenarioFixture f;
    f.map->NewMap(f.width, f.height, codes::Water, {f.width, f.height});
    for (int x = 2; x <= 8; ++x)
        for (int y = 2; y <= 6; ++y)
            f.map->SetCell(x, y, codes::Land);
    // The new map has wiped the code under the fixture's city at (2, 2); without it the city would
    // stand on plain land.
    f.map->SetCell(2, 2, codes::City);
    for (int x = 3; x <= 7; ++x)
        f.map->SetCell(x, 4, codes::RoadBrush);
    return f;
}

TEST(CliHelp, TheToolAndEveryCommandExplainThemselves) {
    TempFolder folder;
    CliRun tool = runCli(folder, {"--help"});
    EXPECT_EQ(tool.status, 0);
    for (const char* command : {"info", "check", "save-as", "render", "diversify", "export-png",
                                "thumbnail", "import", "new", "generate", "resize"}) {
        SCOPED_TRACE(command);
        // The spaces on both sides match a whole entry of the command list: "import" is not taken
        // as found in "import-bmp".
        EXPECT_NE(tool.out.find(std::string("  ") + command + " "), std::string::npos);
        CliRun help = runCli(folder, {command, "--help"});
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_NE(help.out.find(std::string("terravik-cli ") + command), std::string::npos);
        EXPECT_NE(help.out.find("--data"), std::string::npos);
        EXPECT_EQ(runCli(folder, {command, "-h"}).out, help.out);
    }
    EXPECT_EQ(runCli(folder, {"-h"}).out, tool.out);
}

TEST(CliHelp, TheVersionIsTheBuilds) {
    TempFolder folder;
    // Asked of the tool and of a command. The command gets no scenario, so the version has to be
    // answered before missing arguments are complained of.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--version"}, {"info", "--version"}}) {
        CliRun run = runCli(folder, args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("terravik-cli ") + TERRAVIK_VERSION + "\n");
    }
}

TEST(CliNew, MakesTheScenarioTheNewFlowMakes) {
    TempFolder folder;
    CliRun run = runCli(folder, {"new", "fresh.scn", "--size", "402x340", "--fill", "forest"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A new scenario has neither cities nor armies, and no files are written for them.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"fresh.map", "fresh.scn"}));
    auto session = opened(folder, "fresh.scn");
    EXPECT_EQ(session->Scn.MapW, 402);
    EXPECT_EQ(session->Scn.MapH, 340);
    EXPECT_EQ(session->Scn.ScnAuthor, DefaultAuthor);
    // The first and the last cell, so a filling that stops short of the far corner is noticed.
    EXPECT_EQ(session->Map.GetBase(1, 1), codes::Forest);
    EXPECT_EQ(session->Map.GetBase(402, 340), codes::Forest);

    // An existing scenario is replaced only with --force.
    std::string before = folder.read("fresh.map");
    // Given without its ending the name still means fresh.scn, which the refusal has to spell out.
    // The other size would show in the map's bytes if the run had written anything.
    CliRun again = runCli(folder, {"new", "fresh", "--size", "5x5"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("fresh.scn"), std::string::npos) << again.err;
    EXPECT_EQ(folder.read("fresh.map"), before);
    EXPECT_EQ(runCli(folder, {"new", "fresh", "--size", "5x5", "--force"}).status, 0);
    EXPECT_EQ(opened(folder, "fresh.scn")->Scn.MapW, 5);
}

TEST(CliInfo, ShowsTheSettingsAndListsTheRecords) {
    TempFolder folder;
    ScenarioFixture f;
    f.cities->AddCity(4, 5, "Оса", 3, 70, 0);
    f.write(folder);
    CliRun run = runCli(folder, {"info", "s.scn", "--cities", "--armies"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A record is matched by the start and the end of its tab-separated line, which leaves the
    // columns between open. For the city added above these are "2, Оса, 2" and "70, 4, 5": its
    // position comes first, its cell last.
    for (const char* mention : {"10 × 8", "s.map", "s.cts", "s.uts", "Городов: 2", "Войск: 1",
                                "1\tСеверск\t1\t", "\t40\t2\t2\n", "2\tОса\t2\t", "\t70\t4\t5\n",
                                "1\tДружина 1\t1\t", "\t2\t", "\t1\t3\t3\n"})
        EXPECT_NE(run.out.find(mention), std::string::npos) << mention << " in\n" << run.out;
}

TEST(CliSaveAs, WritesAFreshDescriptorAndFilesNamedAfterTheNewName) {
    TempFolder folder;
    // Only the descriptor is called old.scn; the data files keep the fixture's names, s.map among
    // them. That is why the copy's map is compared with s.map below.
    ScenarioFixture().write(folder, "old.scn");
    std::string oldDescriptor = folder.read("old.scn");
    CliRun run = runCli(folder, {"save-as", "old.scn", "copy"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read("old.scn"), oldDescriptor);
    auto copy = opened(folder, "copy.scn");
    // The names come from the new scenario and not from the data files copied, which would have
    // given s.map again.
    EXPECT_EQ(copy->Scn.MapFileName, "copy.map");
    EXPECT_EQ(copy->Scn.CitiesFileName, "copy.cts");
    EXPECT_EQ(copy->Scn.ArmiesFileName, "copy.uts");
    EXPECT_EQ(copy->Cities.Count, 1);
    EXPECT_EQ(copy->Armies.Count, 1);
    EXPECT_EQ(folder.read("copy.map"), folder.read("s.map"));

    // "copy" and "copy.scn" are one scenario, so the second save meets the files of the first.
    CliRun refused = runCli(folder, {"save-as", "old.scn", "copy.scn"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(runCli(folder, {"save-as", "old.scn", "copy.scn", "--force"}).status, 0);

    // Only a final ".scn", in any case, is taken off the name.
    for (auto [name, descriptor, map] :
         {std::tuple{"plan.scn.old", "plan.scn.old.scn", "plan.scn.old.map"},
          std::tuple{"my.scnario.scn", "my.scnario.scn", "my.scnario.map"},
          std::tuple{"LOUD.SCN", "LOUD.SCN", "LOUD.map"}}) {
        // The first name does not end in ".scn", so the ending is added after ".old". LOUD.SCN has
        // one already and keeps its capitals, while its map becomes LOUD.map.
        CliRun named = runCli(folder, {"save-as", "old.scn", name});
        ASSERT_EQ(named.status, 0) << named.err;
        EXPECT_EQ(opened(folder, descriptor)->Scn.MapFileName, map);
    }
}

// The save removes the program's own temporaries only: files of the user's that look like
// them stay.
TEST(CliSaveAs, KeepsTheUsersFilesThatLookLikeTemporaries) {
    TempFolder folder;
    ASSERT_EQ(runCli(folder, {"new", "T.scn", "--size", "20x20"}).status, 0);
    // Both names are a dot, the name of a file about to be saved and a further ending. They are
    // written before the command that saves over T.map and T.scn.
    folder.write(".T.map.backup", "notes\n");
    folder.write(".T.scn.Notes1", "x\n");
    CliRun run = runCli(folder, {"diversify", "T.scn"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read(".T.map.backup"), "notes\n");
    EXPECT_EQ(folder.read(".T.scn.Notes1"), "x\n");
    // The full listing also shows that the save left no temporary of its own behind.
    EXPECT_EQ(filesIn(folder),
              (std::vector<std::string>{".T.map.backup", ".T.scn.Notes1", "T.map", "T.scn"}));
}

TEST(CliRender, RunsTheEditorsPassesOverTheWholeMapAndSavesInPlace) {
    TempFolder folder;
    ScenarioFixture f = island();
    f.write(folder);
    auto session = sharedData();
    // A copy of the map as written, before any pass has touched it.
    TMapGrid expected = *f.map;
    // The order is the command's too: terrain first, then the roads that --roads asks for.
    RenderTerrain(expected, session->TileRules, wholeMapArea(expected));
    RenderRoads(expected, session->TileRules, wholeMapArea(expected));

    CliRun run = runCli(folder, {"render", "s.scn", "--roads"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto rendered = opened(folder, "s.scn");
    expectSameLayers(rendered->Map, expected, f.width, f.height);
    // Column 1 is open water just west of the island. A changed code there proves that the passes
    // did something, which equality with the expected map alone would not.
    EXPECT_NE(rendered->Map.GetBase(1, 3), codes::Water); // the coast is drawn on the water
    EXPECT_EQ(rendered->Cities.Count, 1);
}

TEST(CliDiversify, ASeedRepeatsTheEditorsPass) {
    TempFolder folder;
    ScenarioFixture f;
    // Forest over the whole map gives the pass plenty of cells to vary. It also wipes the city's
    // code, which the next line puts back.
    f.map->NewMap(f.width, f.height, codes::Forest, {f.width, f.height});
    f.map->SetCell(2, 2, codes::City);
    f.write(folder);
    TMapGrid expected = *f.map;
    RandomSource random;
    // The pass draws its numbers from this source one after another, so the same seed and the same
    // starting map must end in the same cells.
    random.seed(7);
    Diversify(expected, {f.width, f.height}, random, [](int) {});

    ASSERT_EQ(runCli(folder, {"diversify", "s.scn", "--seed", "7"}, false).status, 0);
    expectSameLayers(opened(folder, "s.scn")->Map, expected, f.width, f.height);
}

TEST(CliExportPng, DrawsTheMapAsTheViewDrawsIt) {
    TempFolder folder;
    ScenarioFixture f = island();
    f.write(folder);
    ASSERT_EQ(runCli(folder, {"export-png", "s.scn", "map.png"}).status, 0);
    QImage exported(QString::fromStdString(folder.file("map.png").string()));
    ASSERT_EQ(exported.size(), QSize(10 * TileSize, 8 * TileSize));

    auto session = opened(folder, "s.scn");
    auto lists = loadImageLists(*session);
    ASSERT_TRUE(lists.ok());
    // One cell of each sort: open water, the city, the army, the road, and the map's last corner.
    for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 4}, {10, 8}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        QImage cell(TileSize, TileSize, QImage::Format_RGB32);
        composeCell(*session, *lists, x, y, cell, QPoint(0, 0));
        // Cell (3, 3) starts at pixel 2 × TileSize both ways. The part is converted to the format
        // of `cell`, so that the comparison is one of colours and not of how the PNG was stored.
        EXPECT_EQ(exported.copy((x - 1) * TileSize, (y - 1) * TileSize, TileSize, TileSize)
                      .convertToFormat(QImage::Format_RGB32),
                  cell);
    }

    // The preview has one pixel a cell, so the 10 × 8 map gives a picture of 10 × 8 and cell (4,
    // 4) is pixel (3, 3).
    ASSERT_EQ(runCli(folder, {"export-png", "s.scn", "small.png", "--preview"}, false).status, 0);
    QImage preview(QString::fromStdString(folder.file("small.png").string()));
    ASSERT_EQ(preview.size(), QSize(10, 8));
    for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {4, 4}})
        EXPECT_EQ(preview.pixel(x - 1, y - 1), session->Map.CellColour(x, y));
}

// A thumbnail is the preview grown or shrunk to the size asked for along its longer side: a
// small map's cells stay sharp squares of one colour each.
TEST(CliThumbnail, IsThePreviewFittedToTheSizeAndNeedsNoData) {
    TempFolder folder;
    ScenarioFixture f = island();
    f.write(folder);
    auto session = opened(folder, "s.scn");
    // The longer side, 10 cells, becomes 100 pixels: ten to a cell, and 8 rows become 80.
    ASSERT_EQ(runCli(folder, {"thumbnail", "s.scn", "t.png", "--size", "100"}, false).status, 0);
    QImage grown(QString::fromStdString(folder.file("t.png").string()));
    ASSERT_EQ(grown.size(), QSize(100, 80));
    // Looks at two opposite corners of a cell's square. Cell (4, 4) covers pixels 30 to 39 both
    // ways; smoothing between neighbours would show at its edges first.
    for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {4, 4}, {10, 8}})
        for (auto [dx, dy] : {std::pair{0, 0}, {9, 9}})
            EXPECT_EQ(grown.pixel((x - 1) * 10 + dx, (y - 1) * 10 + dy),
                      session->Map.CellColour(x, y));

    CliRun again = runCli(folder, {"thumbnail", "s.scn", "t.png"}, false);
    EXPECT_EQ(again.status, 2) << "an existing picture needs --force";
    // Shrinking keeps the proportions as well: 10 × 8 with a longer side of 5 gives 5 × 4.
    ASSERT_EQ(runCli(folder, {"thumbnail", "s.scn", "t.png", "--size", "5", "--force"}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(folder.file("t.png").string())).size(), QSize(5, 4));
    // A new name, u.png, so that the refusal can come from the size alone and not from a picture
    // already there.
    for (const char* size : {"0", "1025", "x"})
        EXPECT_EQ(runCli(folder, {"thumbnail", "s.scn", "u.png", "--size", size}).status, 2)
            << size;
}

// The export draws the map in bands of rows on several threads and encodes the PNG itself;
// decoded, it must be the picture composeView draws of the whole map in one go, at every
// compression level.
TEST(CliExportPng, IsTheWholeComposedViewPixelByPixel) {
    TempFolder folder;
    ScenarioFixture f;
    // Three bands of 301 rows, which end inside cell rows.
    f.width = f.descriptorWidth = 40;
    // The descriptor's size is set along with the map's, as the two must agree.
    f.height = f.descriptorHeight = 30;
    f.map->NewMap(f.width, f.height, codes::Water, {f.width, f.height});
    // Land down to row 8 and forest from row 9 to 17, with water all round, so the picture holds
    // coasts and the border of two grounds.
    for (int x = 2; x <= 11; ++x)
        for (int y = 2; y <= 17; ++y)
            f.map->SetCell(x, y, y < 9 ? codes::Land : codes::Forest);
    f.map->SetCell(2, 2, codes::City);
    // One loop lays two lines: the river down column 5 from row 3 to 16, and the road along row 10
    // from column 1 to 14. They cross at (5, 10), and the road runs out over the water at both
    // ends.
    for (int y = 3; y <= 16; ++y) {
        f.map->SetCell(5, y, codes::River);
        f.map->SetCell(y - 2, 10, codes::RoadBrush);
    }
    // One more army on land and one on open water, below the forest's last row.
    f.armies.push_back(ScenarioFixture::army(2, 9, 8));
    f.armies.push_back(ScenarioFixture::army(3, 13, 19));
    f.write(folder);
    auto session = opened(folder, "s.scn");
    auto lists = loadImageLists(*session);
    ASSERT_TRUE(lists.ok());

    for (bool grid : {false, true}) {
        ViewState& view = session->View;
        view.CellPx = TileSize;
        // Counted from the first cell: starting at column 1, 39 more reach column 40, the map's
        // last, and likewise for the rows.
        view.ViewCols = f.width - 1;
        view.ViewRows = f.height - 1;
        view.GridOn = grid;
        QImage composed(f.width * TileSize, f.height * TileSize, QImage::Format_RGB32);
        // A new QImage holds whatever was in memory; filled, a pixel left undrawn has a known
        // colour.
        composed.fill(Qt::black);
        composeView(*session, *lists, 1, 1, composed, QPoint(0, 0));
        // The picture is composed once for each grid setting and compared with three exports of
        // it: the level may change the file's size, never a pixel.
        for (const char* level : {"0", "1", "9"}) {
            SCOPED_TRACE(std::string(grid ? "grid, " : "") + "level " + level);
            // Each round writes the same map.png, so --force is needed from the second one on.
            std::vector<std::string> args = {"export-png", "s.scn",         "map.png",
                                             "--force",    "--compression", level};
            if (grid)
                args.push_back("--grid");
            CliRun run = runCli(folder, args);
            ASSERT_EQ(run.status, 0) << run.err;
            QImage exported(QString::fromStdString(folder.file("map.png").string()));
            ASSERT_EQ(exported.convertToFormat(QImage::Format_RGB32), composed);
        }
    }
}

// Any picture format; import-bmp is the old name of the same command.
TEST(CliImport, MakesTheScenarioTheImportMakes) {
    TempFolder folder;
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(qRgb(200, 200, 200));
    // Upright stripes on a light grey ground: columns 0 and 1 in the water's colour, 5 in the
    // mountains', 8 in the forests'. No pixel has the rivers' or the deserts' colour.
    for (int y = 0; y < 9; ++y) {
        picture.setPixel(0, y, qRgb(0, 0, 255));
        picture.setPixel(1, y, qRgb(0, 0, 255));
        picture.setPixel(5, y, qRgb(90, 90, 90));
        picture.setPixel(8, y, qRgb(0, 150, 0));
    }
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("pic.bmp").string()), "BMP"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("pic.png").string()), "PNG"));
    // The colours are spelled in several ways on purpose: capitals, small letters and a leading
    // "#". 5a5a5a is the grey of 90, and 96 in 009600 is the green of 150.
    const std::vector<std::string> colourOptions = {"--water",   "0000FF",  "--mountains", "5a5a5a",
                                                    "--rivers",  "#123456", "--deserts",   "654321",
                                                    "--forests", "009600"};
    for (auto [command, input, output] :
         {std::tuple{"import", "pic.png", "land.scn"}, {"import-bmp", "pic.bmp", "old.scn"}}) {
        std::vector<std::string> args = {command, input, output};
        args.insert(args.end(), colourOptions.begin(), colourOptions.end());
        CliRun run = runCli(folder, args);
        ASSERT_EQ(run.status, 0) << command << ": " << run.err;
    }

    auto expected = sharedData();
    // The same five colours by position: water, mountains, rivers, deserts, forests. Two swapped
    // here would give another map without any error.
    ImportColours colours{colourValue(0, 0, 255), colourValue(90, 90, 90),
                          colourValue(0x12, 0x34, 0x56), colourValue(0x65, 0x43, 0x21),
                          colourValue(0, 150, 0)};
    // ImportMap calls back into a window; with none open here both calls do nothing.
    struct NoWindow : ImportWindow {
        void toggleMinimapFrame() override {}
        void resetScrollBars() override {}
    } window;
    // One expected map serves both runs, since PNG and BMP keep each pixel of the picture as it
    // is.
    ASSERT_TRUE(
        ImportMap(*expected, colours, picturePixels(picture, folder.file("pic.bmp")), window).ok());
    auto imported = opened(folder, "land.scn");
    EXPECT_EQ(imported->Scn.MapW, 12);
    EXPECT_EQ(imported->Scn.MapH, 9);
    expectSameLayers(imported->Map, expected->Map, 12, 9);
    expectSameLayers(opened(folder, "old.scn")->Map, expected->Map, 12, 9);
    // Pixel column 5 is map column 6. The test asks for the class, because rendering may pick one
    // of several mountain codes.
    EXPECT_TRUE(codes::MountainClass.contains(imported->Map.GetBase(6, 3)));
}

TEST(CliGenerate, MakesAScenarioThatPassesTheCheck) {
    TempFolder folder;
    CliRun run = runCli(folder, {"generate", "world.scn", "--size", "60x40", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto world = opened(folder, "world.scn");
    EXPECT_EQ(world->Scn.MapW, 60);
    EXPECT_EQ(world->Scn.MapH, 40);
    EXPECT_GT(world->Cities.Count, 0);
    // The generator is held to the rules of the check command: status 0 means that not one problem
    // was found in its cities, armies or map.
    CliRun check = runCli(folder, {"check", "world.scn"}, false);
    EXPECT_EQ(check.status, 0) << check.out;
}

// docs/cli.md: about one city for every 720 cells, two armies a city, one race for every three
// cities; the same seed gives the same files, another seed another map.
TEST(CliGenerate, MakesTheCountsTheDocsGiveAndASeedRepeatsIt) {
    struct Case {
        const char* size;
        int cities;
        int armies;
        int races;
    };
    // 60 × 40 is 2400 cells, and 2400 / 720 is 3 cities after rounding down, with 6 armies and 1
    // race. 120 × 90 is 10800 cells: 15 cities, 30 armies and 5 races.
    const Case cases[] = {{"60x40", 3, 6, 1}, {"120x90", 15, 30, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TempFolder folder;
        // The first two share a seed and must agree; the third differs in nothing but its seed.
        for (auto [name, seed] : {std::pair("a.scn", "11"), {"b.scn", "11"}, {"c.scn", "12"}})
            ASSERT_EQ(runCli(folder, {"generate", name, "--size", c.size, "--seed", seed}).status,
                      0);
        auto world = opened(folder, "a.scn");
        EXPECT_EQ(world->Cities.Count, c.cities);
        EXPECT_EQ(world->Armies.Count, c.armies);
        std::set<int> owners;
        // City positions run from 1 to Count inclusive. The set keeps each owner once, so its size
        // is the number of races that hold a city.
        for (int position = 1; position <= world->Cities.Count; ++position)
            owners.insert(world->Cities.at(position).Owner);
        EXPECT_EQ(int(owners.size()), c.races);
        // The descriptors are left out of the comparison: each names its own data files, a.map in
        // one and b.map in the other.
        for (const char* file : {"map", "cts", "uts"})
            EXPECT_EQ(folder.read(std::string("a.") + file), folder.read(std::string("b.") + file))
                << file;
        EXPECT_NE(folder.read("a.map"), folder.read("c.map"));
    }
}

// The river pass picks among a river's tiles at random: --seed makes the pick repeatable, and
// another seed picks otherwise somewhere along a long river.
TEST(CliRender, ASeedRepeatsTheRiversTiles) {
    ScenarioFixture f;
    // Two rivers down the whole height give 16 tiles to pick for, which makes it unlikely that two
    // seeds agree on them all.
    for (int y = 1; y <= f.height; ++y)
        for (int x : {4, 7})
            f.map->SetCell(x, y, codes::River);
    // The command saves in place, so each run gets a folder of its own and starts from the same
    // unrendered map.
    TempFolder folders[3];
    const char* seeds[] = {"5", "5", "6"};
    for (int i = 0; i < 3; ++i) {
        f.write(folders[i]);
        ASSERT_EQ(runCli(folders[i], {"render", "s.scn", "--seed", seeds[i]}).status, 0);
    }
    EXPECT_EQ(folders[0].read("s.map"), folders[1].read("s.map"));
    EXPECT_NE(folders[0].read("s.map"), folders[2].read("s.map"));
}

// Land with a coast, so that the rendering along the new edges has tiles to choose.
ScenarioFixture coastalFixture() {
    // Land on columns 1 to 7 and water from 8 to 10, with the city's code put back at (2, 2) after
    // the new map wiped it.
    ScenarioFixture f;
    f.map->NewMap(f.width, f.height, codes::Water, {f.width, f.height});
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 8; ++y)
            f.map->SetCell(x, y, codes::Land);
    f.map->SetCell(2, 2, codes::City);
    return f;
}

TEST(CliResize, DoesWhatTheEditorsResizeDoesAndLeavesTheOriginal) {
    TempFolder folder;
    coastalFixture().write(folder);
    // Kept as bytes, to show at the end that writing the resized scenario did not touch the one it
    // came from.
    const std::string original = folder.read("s.scn") + folder.read("s.map");
    // The same request as the command line below: size 14 × 11, the old map moved by 3 columns and
    // 2 rows, forest in the cells that are new.
    const MapResize resize{14, 11, 3, 2, codes::Forest};
    auto expected = opened(folder, "s.scn");
    ASSERT_TRUE(ResizeMap(*expected, resize));

    // The filling named by its word or by its plain code.
    CliRun run = runCli(folder, {"resize", "s.scn", "grown.scn", "--size", "14x11", "--offset",
                                 "3,2", "--fill", "forest"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    CliRun byCode = runCli(folder, {"resize", "s.scn", "coded.scn", "--size", "14x11", "--offset",
                                    "3,2", "--fill", "68"});
    ASSERT_EQ(byCode.status, 0) << byCode.err;
    // Equal bytes prove that the word and the number ask for one and the same filling.
    EXPECT_EQ(folder.read("coded.map"), folder.read("grown.map"));
    auto grown = opened(folder, "grown.scn");
    ASSERT_EQ(grown->Scn.MapW, 14);
    ASSERT_EQ(grown->Scn.MapH, 11);
    for (int x = 1; x <= 14; ++x)
        for (int y = 1; y <= 11; ++y) {
            ASSERT_EQ(grown->Map.GetBase(x, y), expected->Map.GetBase(x, y)) << x << ", " << y;
            ASSERT_EQ(grown->Map.GetRoad(x, y), expected->Map.GetRoad(x, y)) << x << ", " << y;
        }
    // The old first cell has moved to (4, 3), so (1, 1) is new ground. Rendering along the edges
    // may choose among forest codes, hence the class.
    EXPECT_TRUE(codes::ForestClass.contains(grown->Map.GetBase(1, 1)));
    // The move takes the city from (2, 2) to (5, 4) in the map and in the city table alike; the
    // army goes from row 3 to row 5.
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
    // With no offset the crop keeps columns and rows 1 and 2. The city at (2, 2) just stays
    // inside, the army at (3, 3) falls out.
    const std::vector<std::string> crop = {"resize", "s.scn", "cut.scn", "--size", "2x2"};
    CliRun refused = runCli(folder, crop);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(lineCount(refused.err), 1) << refused.err;
    for (const char* mention :
         {"s.scn", "городов: 0, войск: 1", "войско 1 \"Дружина 1\" (3, 3)", "--drop-outside"})
        EXPECT_NE(refused.err.find(mention), std::string::npos) << mention << " in " << refused.err;
    // The refusal comes before anything is written: not even a part of cut.scn is in the folder.
    EXPECT_EQ(filesIn(folder), before);

    std::vector<std::string> dropping = crop;
    dropping.push_back("--drop-outside");
    CliRun run = runCli(folder, dropping);
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole output is compared, so the army is listed once and the city that stays is not
    // mentioned.
    EXPECT_EQ(run.out, "удалено: войско 1 \"Дружина 1\" (3, 3)\n");
    auto cut = opened(folder, "cut.scn");
    EXPECT_EQ(cut->Scn.MapW, 2);
    EXPECT_EQ(cut->Cities.Count, 1);
    EXPECT_EQ(cut->Armies.Count, 0);
    // An existing scenario is replaced only with --force.
    EXPECT_EQ(runCli(folder, dropping).status, 2);
    // Dropping what falls outside does not imply replacing: the two permissions are given
    // separately.
    dropping.push_back("--force");
    EXPECT_EQ(runCli(folder, dropping).status, 0);
}

} // namespace
} // namespace terravik::test
