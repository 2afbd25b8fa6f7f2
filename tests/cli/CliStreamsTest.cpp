/*
 * Checks the tool with standard streams in place of picture files. An export sent through a pipe
 * must decode to the same picture as one written to a file, and an import from standard input must
 * give the same map as one from a file. Input that is no picture, or that never ends, must be
 * refused with status 2 and leave no scenario behind.
 */
#include "CliFixture.h"
#include "render/ImageLists.h"

#include <QImage>
#include <cstdio>

namespace terravik::test {
namespace {

// What the tool writes to a pipe, and its exit status.
std::pair<std::string, int> readPipe(const TempFolder& folder,
                                     const std::vector<std::string>& args) {
    std::string command = "cd " + quoted(folder.path().string()) + " && " + cliCommand(args);
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    // EXPECT does not leave the function, so the null stream has to be turned away here.
    if (!pipe)
        return {"", -1};
    std::string bytes;
    char buffer[1 << 16];
    // Appends by count, since PNG data holds zero bytes that would end a C string early.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        bytes.append(buffer, n);
    int raw = pclose(pipe);
    // pclose gives a wait status, not an exit code; a shell ended by a signal is reported as -1.
    return {bytes, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

QImage decodePng(const std::string& bytes) {
    // Data that does not decode gives a null image, whose size of 0 by 0 fails the callers'
    // comparisons.
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
}

TEST(CliStreams, ExportToStandardOutputIsThePictureOfTheFile) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    ASSERT_EQ(runCli(folder, {"export-png", "s.scn", "map.png"}).status, 0);
    auto [piped, status] = readPipe(folder, {"export-png", "s.scn", "-"});
    EXPECT_EQ(status, 0);
    QImage picture = decodePng(piped);
    ASSERT_EQ(picture.size(), QSize(10 * TileSize, 8 * TileSize));
    // Compares decoded pixels, not the bytes of the two files.
    EXPECT_EQ(picture, QImage(QString::fromStdString(folder.file("map.png").string())));
    // The dash must not have been taken for a file name.
    EXPECT_FALSE(std::filesystem::exists(folder.file("-")));

    // /dev/stdout is the same stream, even where the shell sent it into a file.
    CliRun named = runCli(folder, {"export-png", "s.scn", "/dev/stdout", "--preview"});
    EXPECT_EQ(named.status, 0) << named.err;
    // A preview has one pixel for each cell, hence 10 by 8 without TileSize.
    EXPECT_EQ(decodePng(named.out).size(), QSize(10, 8));
}

TEST(CliStreams, ImportReadsThePictureFromStandardInput) {
    TempFolder folder;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(200, 200, 200));
    for (int y = 0; y < 5; ++y)
        picture.setPixel(0, y, qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("pic.bmp").string()), "BMP"));
    ASSERT_EQ(runCli(folder, importArgs("pic.bmp", "file.scn")).status, 0);
    // Feeds the bytes of the same file through standard input, so the two maps must match exactly.
    CliRun piped =
        runCliIn(folder.path(), importArgs("-", "piped.scn"), true, folder.read("pic.bmp"));
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(folder.read("piped.map"), folder.read("file.map"));

    // What is no picture is refused, naming the stream.
    CliRun garbage = runCliIn(folder.path(), importArgs("-", "bad.scn"), true, "not a picture");
    EXPECT_EQ(garbage.status, 2);
    EXPECT_EQ(lineCount(garbage.err), 1) << garbage.err;
    EXPECT_NE(garbage.err.find("стандартный ввод"), std::string::npos) << garbage.err;
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad.scn")));

    // An endless stream is cut off at the largest picture's file rather than read into memory.
    std::string endless = "cd " + quoted(folder.path().string()) + " && cat /dev/zero | " +
                          cliCommand(importArgs("-", "bad.scn")) + " 2>.cli-err";
    // The shell returns the status of the last command in a pipeline, so this is the tool's own
    // status, however cat ends once its reader is gone.
    int raw = std::system(endless.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_NE(folder.read(".cli-err").find("стандартный ввод"), std::string::npos);
    EXPECT_NE(folder.read(".cli-err").find("слишком велик"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad.scn")));
}

} // namespace
} // namespace terravik::test
