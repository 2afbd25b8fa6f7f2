/*
 * Runs the command-line tool as a separate process on faulty input and checks how it refuses.
 * Tests build scenarios in a temporary folder, spoil chosen files, run one command there through
 * the shell, then judge exit status, error text and what is left on disk. The order matters:
 * faults go in after the fixture has written its sound files, and the folder is listed only once
 * the setup is complete. Two tests pass their own data folder, so they switch off the one the
 * runner adds by default.
 */
#include "CliFixture.h"

#include <QBuffer>
#include <QImage>
#include <sys/stat.h>

namespace terravik::test {
namespace {

// Encodes a 40 by 30 picture in memory, all in the blue that the import cases name as water
// (0000FF). The fill is needed because a new QImage holds undefined pixels. The buffer writes
// straight into the byte array, so the array has to outlive it.
std::string pngBytes() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data.toStdString();
}

// Bad input: exit status 2, one line on standard error naming the file or option and the
// fault, nothing on standard output, and no file added to the folder.
TEST(CliErrors, BadInputIsOneClearLineAndNoFile) {
    // The name only labels a failure. Each string in `mentions` has to occur somewhere in standard
    // error, in any order, so a row can pin the file, the option and the wording separately.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    // A file a row reads must be made in the loop below, unless its absence is the point, as with
    // gone.scn. The offset rows rest on the fixture's 10 by 8 map: a shift of 10 columns leaves
    // none of the old 10 in a new width of 10, hence the range -9..9, while a shift of -2 takes
    // the city at (2, 2) to column 0, which counts as outside.
    const Case cases[] = {
        {"no command", {}, {"команда"}},
        {"unknown command", {"frobnicate", "s.scn"}, {"frobnicate"}},
        {"unknown option", {"info", "s.scn", "--colour"}, {"неизвестный параметр", "--colour"}},
        {"unknown short option", {"-c", "info", "s.scn"}, {"неизвестный параметр", "\"-c\""}},
        {"unknown option without a command", {"--frob"}, {"неизвестный параметр", "--frob"}},
        {"one scenario too many", {"info", "s.scn", "s.scn"}, {"info", "1", "2"}},
        {"option without its value", {"diversify", "s.scn", "--seed"}, {"--seed"}},
        {"missing operand", {"save-as", "s.scn"}, {"save-as"}},
        {"missing scenario", {"info", "gone.scn"}, {"gone.scn", "не найден"}},
        {"missing scenario to render", {"render", "gone.scn"}, {"gone.scn"}},
        {"cut map file", {"info", "cutmap.scn"}, {"cut.map", "обрезан"}},
        {"malformed city file", {"save-as", "badcts.scn", "out.scn"}, {"bad.cts"}},
        {"cut army file", {"diversify", "baduts.scn"}, {"bad.uts", "обрезана"}},
        {"width beyond 402", {"new", "out.scn", "--size", "403x10"}, {"--size", "402x340"}},
        {"height beyond 340", {"generate", "out.scn", "--size", "10x341"}, {"--size", "402x340"}},
        {"size without x", {"new", "out.scn", "--size", "40"}, {"--size", "40"}},
        {"unknown filling", {"new", "out.scn", "--size", "4x4", "--fill", "lava"}, {"lava"}},
        {"seed that is no number", {"diversify", "s.scn", "--seed", "x1"}, {"--seed", "x1"}},
        {"colour that is no colour",
         {"import-bmp", "s.map", "out.scn", "--water", "blue", "--mountains", "000000", "--rivers",
          "000000", "--deserts", "000000", "--forests", "000000"},
         {"--water", "blue"}},
        {"missing colour",
         {"import-bmp", "s.map", "out.scn", "--water", "0000FF"},
         {"--mountains"}},
        {"picture that is no bitmap",
         {"import-bmp", "s.map", "out.scn", "--water", "0000FF", "--mountains", "000000",
          "--rivers", "000000", "--deserts", "000000", "--forests", "000000"},
         {"s.map"}},
        {"cut picture",
         {"import", "cut.png", "out.scn", "--water", "0000FF", "--mountains", "000000", "--rivers",
          "000000", "--deserts", "000000", "--forests", "000000"},
         {"cut.png", "обрезан"}},
        {"export over an existing file", {"export-png", "s.scn", "s.map"}, {"s.map", "--force"}},
        {"a resize beyond 402", {"resize", "s.scn", "out.scn", "--size", "403x8"}, {"--size"}},
        {"a resize to no rows", {"resize", "s.scn", "out.scn", "--size", "10x0"}, {"402x340"}},
        {"a resize offset leaving no old cell",
         {"resize", "s.scn", "out.scn", "--size", "10x8", "--offset", "10,-1"},
         {"s.scn", "сдвиг (10, -1)", "-9..9"}},
        {"a resize offset that is no offset",
         {"resize", "s.scn", "out.scn", "--size", "10x8", "--offset", "3"},
         {"--offset", "3,-2"}},
        {"a resize that would drop a city",
         {"resize", "s.scn", "out.scn", "--size", "10x8", "--offset", "-2,0"},
         {"город 1 \"Северск\" (2, 2)", "--drop-outside"}},
        {"a resize of a table with a city off the map",
         {"resize", "offmap.scn", "out.scn", "--size", "20x20"},
         {"offmap.scn", "город 2 \"Заморск\" (30, 3) стоит вне карты"}},
        {"compression beyond 9",
         {"export-png", "s.scn", "out.png", "--compression", "10"},
         {"--compression", "10"}},
        // What is no file is refused for what it is, at once.
        {"a folder in place of the descriptor", {"info", "dir.scn"}, {"dir.scn", "это папка"}},
        {"a pipe in place of the map", {"render", "pipemap.scn"}, {"pipe.map", "канал"}},
        {"a link loop", {"check", "loop.scn"}, {"loop.scn", "петлю"}},
        {"a picture linked to /dev/zero",
         importArgs("zero.png", "out.scn"),
         {"zero.png", "устройство"}},
        // An army file behind a drive not mounted is not "no armies": the save would drop them.
        {"a dangling army file", {"render", "dangling.scn"}, {"gone.uts", "отсутствующий файл"}},
        {"a size beyond 32 bits", {"info", "bigsize.scn"}, {"99999999999 × -2147483648"}},
        {"a path with a line break", {"info", "two\nlines.scn"}, {"two\\nlines.scn"}},
        // Names that the descriptor's Windows-1251 lines cannot hold.
        {"a snowman in a name", {"save-as", "s.scn", "snow☃.scn"}, {"\"☃\"", "Windows-1251"}},
        {"a line break in a new name", {"new", "a\nb.scn", "--size", "4x4"}, {"перевода строки"}},
        {"a generated name outside the code page", {"generate", "☃.scn", "--size", "20x20"}, {"☃"}},
        {"an imported name with a tab", importArgs("pic.png", "a\tb.scn"), {"табуляции"}},
    };
    // Every row gets a new folder holding all the faulty files, so rows cannot affect each other
    // and their order is free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ScenarioFixture sound;
        sound.write(folder);
        // This and the later fixtures rename just the file they spoil. The others are written
        // again under the shared s.* names from the same defaults, so the sound scenario stays
        // intact.
        ScenarioFixture cut;
        cut.mapName = "cut.map";
        cut.write(folder, "cutmap.scn");
        // The full map is read before the write replaces it, leaving its first 100 bytes.
        folder.write("cut.map", folder.read("cut.map").substr(0, 100));
        ScenarioFixture badCities;
        badCities.citiesName = "bad.cts";
        badCities.write(folder, "badcts.scn");
        folder.write("bad.cts", std::string(40, 'x'));
        ScenarioFixture badArmies;
        badArmies.armiesName = "bad.uts";
        badArmies.write(folder, "baduts.scn");
        // The length is what matters: the row expects the file to be reported as cut, so 100 bytes
        // must not make up whole army records.
        folder.write("bad.uts", std::string(100, '\0'));
        ScenarioFixture offMap;
        offMap.citiesName = "offmap.cts";
        // Column 30 is beyond the 10 columns of the map. The altered table goes to its own file,
        // since under s.cts it would spoil the other scenarios.
        offMap.cities->AddCity(30, 3, "Заморск", 2, 10, 0);
        offMap.write(folder, "offmap.scn");
        // Sixty bytes keep the PNG signature and header, 33 bytes together, so the picture still
        // announces its size but lacks its pixels.
        folder.write("cut.png", pngBytes().substr(0, 60));
        folder.write("pic.png", pngBytes());
        std::filesystem::create_directory(folder.file("dir.scn"));
        ScenarioFixture piped;
        piped.mapName = "pipe.map";
        piped.write(folder, "pipemap.scn");
        // The fixture has just written a regular file here, and mkfifo fails on a name that
        // exists. Nothing ever writes to the pipe, so a tool that opened it for plain reading
        // would hang the test.
        std::filesystem::remove(folder.file("pipe.map"));
        ASSERT_EQ(::mkfifo(folder.file("pipe.map").c_str(), 0644), 0);
        // The link's target is its own name, so resolving it never ends at a file.
        std::filesystem::create_symlink("loop.scn", folder.file("loop.scn"));
        std::filesystem::create_symlink("/dev/zero", folder.file("zero.png"));
        ScenarioFixture dangling;
        dangling.armiesName = "gone.uts";
        dangling.write(folder, "dangling.scn");
        // The name must be free before the link can be made. The link's target must not exist on
        // the machine running the test.
        std::filesystem::remove(folder.file("gone.uts"));
        std::filesystem::create_symlink("/media/unmounted/gone.uts", folder.file("gone.uts"));
        // X is above 2147483647, the largest signed 32-bit value, while Y is exactly the smallest.
        // The row expects both back as written, not wrapped or clamped.
        folder.write("bigsize.scn", "[Files]\r\nMap=s.map\r\n[MapSize]\r\nX=99999999999\r\n"
                                    "Y=-2147483648\r\n");
        // Taken after the last setup step, as anything created later would look like a file left
        // by the tool.
        std::vector<std::string> before = filesIn(folder);
        // The list of names would not show a file overwritten in place, so these contents are
        // compared too. Reading every file is no option: pipe.map would block and zero.png has no
        // end.
        std::string scenario = folder.read("s.map") + folder.read("s.cts") + folder.read("s.uts") +
                               folder.read("dangling.scn");

        CliRun run = runCli(folder, c.args);
        EXPECT_EQ(run.status, 2);
        // Line breaks are counted, so the message must end with one, and a break inside a file
        // name has to be printed escaped.
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.out, "");
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.err.find(mention), std::string::npos) << mention << " in " << run.err;
        // The runner has already deleted its own capture files, so the lists can match exactly.
        EXPECT_EQ(filesIn(folder), before);
        EXPECT_EQ(folder.read("s.map") + folder.read("s.cts") + folder.read("s.uts") +
                      folder.read("dangling.scn"),
                  scenario);
    }
}

TEST(CliErrors, AFailedSaveLeavesNoPartialFile) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    // The army file cannot take the place of a folder: the map and cities are written by then.
    std::filesystem::create_directory(folder.file("copy.uts"));
    std::vector<std::string> before = filesIn(folder);
    CliRun run = runCli(folder, {"save-as", "s.scn", "copy.scn"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("copy.uts"), std::string::npos) << run.err;
    std::vector<std::string> after = filesIn(folder);
    // No descriptor names the files already written, and no half-written file is left.
    EXPECT_EQ(std::count(after.begin(), after.end(), "copy.scn"), 0);
    // Finished files such as copy.map may stay behind, but a temporary file under any other prefix
    // fails here.
    for (const std::string& name : after)
        EXPECT_TRUE(name.starts_with("s.") || name.starts_with("copy.")) << name;

    // The parent folder does not exist, so the error has to name the path that could not be
    // written.
    CliRun nowhere = runCli(folder, {"new", "missing/out.scn", "--size", "4x4"});
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.err.find("missing/out"), std::string::npos) << nowhere.err;
}

// A race.nm that is there but cannot be read stops info, as every reader of it stops; with
// none, the races are listed without names.
TEST(CliErrors, InfoRefusesARaceFileItCannotRead) {
    TempFolder folder;
    TempFolder data;
    ScenarioFixture().write(folder);
    // Works on a copy, because the test removes and replaces race.nm and other tests share the
    // original folder.
    std::filesystem::copy(DataFolder, data.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.file("race.nm"));
    CliRun unnamed = runCli(folder, {"info", "s.scn", "--data", data.path().string()}, false);
    EXPECT_EQ(unnamed.status, 0) << unnamed.err;
    // A dangling link tells "there but unreadable" from "absent": a check that follows links would
    // report no file and let info carry on without names, as in the run above.
    std::filesystem::create_symlink("/media/unmounted/race.nm", data.file("race.nm"));
    CliRun run = runCli(folder, {"info", "s.scn", "--data", data.path().string()}, false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("race.nm"), std::string::npos) << run.err;
}

// The folder given exists but is empty. Finding its path in the error shows that render looked
// there and did not fall back on another copy of the data.
TEST(CliErrors, SharedDataIsLookedUpInTheDataFolder) {
    TempFolder folder;
    TempFolder empty;
    ScenarioFixture().write(folder);
    CliRun run = runCli(folder, {"render", "s.scn", "--data", empty.path().string()}, false);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(empty.path().string()), std::string::npos) << run.err;
}

} // namespace
} // namespace terravik::test
