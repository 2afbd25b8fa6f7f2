#include "CliFixture.h"

#include <sys/resource.h>

namespace terravik::test {
namespace {

namespace fs = std::filesystem;

constexpr long MemoryGoalKb = 64 * 1024;

// The largest peak of the commands run so far, in kilobytes.
long peakOfCommandsKb() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// The files are sparse, so that the test writes next to nothing to the disk.
TEST(CliLargeFiles, AreOneClearErrorOrReadNoFurtherThanTheirFormat) {
    TempFolder folder;
    ScenarioFixture sound;
    sound.write(folder);
    ASSERT_EQ(runCli(folder, {"info", "s.scn"}).status, 0);
    long baseline = peakOfCommandsKb();

    ScenarioFixture large;
    large.citiesName = "large.cts";
    large.write(folder, "large.scn");
    fs::resize_file(folder.file("large.cts"), 36ull * 1'000'000);
    folder.write("huge.scn", "[Files]\r\nMap=s.map\r\n");
    fs::resize_file(folder.file("huge.scn"), 50ull << 20);
    for (const char* scn : {"large.scn", "huge.scn"}) {
        SCOPED_TRACE(scn);
        CliRun run = runCli(folder, {"info", scn});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }

    // A sound map padded to 2 GB: what follows the layers is never read, and a save drops it.
    fs::resize_file(folder.file("s.map"), 2ull << 30);
    CliRun rendered = runCli(folder, {"render", "s.scn"});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    EXPECT_EQ(fs::file_size(folder.file("s.map")), 12u + 3u * 10u * 8u);
    EXPECT_LT(peakOfCommandsKb() - baseline, MemoryGoalKb);
}

// The picture goes to the link's target, beside which it is made; the link stays.
TEST(CliLinkedFiles, AnExportThroughALinkWritesItsTarget) {
    TempFolder folder;
    ScenarioFixture sound;
    sound.write(folder);
    fs::create_directories(folder.file("pictures"));
    folder.write("pictures/map.png", "old");
    fs::create_symlink("pictures/map.png", folder.file("out.png"));
    CliRun run = runCli(folder, {"export-png", "s.scn", "out.png", "--preview", "--force"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder.file("out.png")));
    EXPECT_EQ(folder.read("pictures/map.png").substr(1, 3), "PNG");
}

} // namespace
} // namespace terravik::test
