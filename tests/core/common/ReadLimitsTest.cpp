// Every reader takes in no more than its format can hold, whatever the file's length. The
// large files here are sparse: they take no room on the disk.

#include "core/scenario/ScenarioFiles.h"
#include "core/flows/Startup.h"
#include "core/map/CellCodes.h"
#include "core/map/MapFile.h"
#include "core/rules/TileRules.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/CityNameBook.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/scenario/UnitTypes.h"
#include "support/TempFolderTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t Huge = 2ull << 30; // the padded map of a trade
// A descriptor of short lines; a whole number of city and of army records.
constexpr std::uintmax_t Large = (50ull << 20) / 252 * 252;
constexpr long MemoryGoalMb = 64;

class ReadLimitsTest : public testing::TempFolderTest {
protected:
    void writeSparse(const std::string& name, std::string_view start, std::uintmax_t size) {
        writeText(name, start);
        fs::resize_file(file(name), size);
    }
    std::string mapFile(int w, int h) {
        TMapGrid grid;
        grid.NewMap(w, h, codes::Land, {w, h});
        Bytes bytes = encodeMap(grid, {w, h});
        return std::string(bytes.begin(), bytes.end());
    }
};

// How far a read raises the peak memory, in a child process so that nothing else the tests
// did counts.
long peakGrowthMb(const std::function<void()>& read) {
    pid_t child = ::fork();
    if (child == 0) {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        read();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        long growth = (after.ru_maxrss - before.ru_maxrss) / 1024;
        ::_exit(int(std::min(growth, 255L)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST_F(ReadLimitsTest, AMapIsReadOnlyAsFarAsItsHeaderSays) {
    writeSparse("padded.map", mapFile(120, 96), Huge);
    auto image = readMapImage(file("padded.map"));
    ASSERT_TRUE(image.ok()) << image.message();
    EXPECT_EQ(image->bytes.size(), 12u + 3u * 120u * 96u);
    EXPECT_FALSE(image->lengthAgrees);
    auto grid = std::make_unique<TMapGrid>();
    EXPECT_LT(peakGrowthMb([&] {
                  (void)ReadMap(*grid, file("padded.map"), {120, 96});
              }),
              MemoryGoalMb);
}

TEST_F(ReadLimitsTest, AFileLargerThanItsFormatIsRefusedUnread) {
    struct Case {
        const char* name;
        std::string start;
        std::function<Status(const fs::path&)> read;
        const char* words;
    };
    ScenarioState scn;
    scn.ScnDir = folder().string() + "/";
    auto cities = std::make_unique<TCityTable>();
    auto armies = std::make_unique<TArmyTable>();
    TCityNameBook names;
    const Case cases[] = {
        {"north.scn", "[Files]\n",
         [&](const fs::path&) {
             scn.ScnName = "north.scn";
             return ReadScnDescriptor(scn);
         },
         "слишком велик"},
        {"citnames.dat", "[0]\n", [&](const fs::path& p) { return names.LoadCityNames(p); },
         "слишком велик"},
        {"Icons.how", "1\n", [](const fs::path& p) { return ReadTileRules(p).status(); },
         "слишком велик"},
        {"race.nm", "Люди\n", [](const fs::path& p) { return readTextLines(p).status(); },
         "слишком велик"},
        {"north.cts", "", [&](const fs::path& p) { return ReadCities(*cities, p); },
         "больше 400 городов"},
        {"north.uts", "", [&](const fs::path& p) { return ReadArmies(*armies, p); },
         "больше 500 войск"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSparse(c.name, c.start, Large);
        Status read = c.read(file(c.name));
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.message().find(c.name), std::string::npos) << read.message();
        EXPECT_NE(read.message().find(c.words), std::string::npos) << read.message();
        EXPECT_LT(peakGrowthMb([&] { (void)c.read(file(c.name)); }), MemoryGoalMb);
    }
}

// The fixed-size tables take their image from the start of the file and ignore the rest.
TEST_F(ReadLimitsTest, AFixedSizeTableIgnoresWhatFollowsIt) {
    writeSparse("armies.dat", std::string(3600, 'a'), Huge);
    TUnitTypeTable types;
    EXPECT_TRUE(types.LoadUnitTypes(file("armies.dat")).ok());
    EXPECT_LT(peakGrowthMb([&] { (void)types.LoadUnitTypes(file("armies.dat")); }), MemoryGoalMb);
}

} // namespace
} // namespace terravik
