// Every reader refuses what is no regular file, at once and saying what it is: a named pipe in
// place of a file would otherwise wait for a writer for ever. A file that is there but cannot
// be read stops the read; only a file that is not there at all reads as empty.

#include "core/flows/Startup.h"
#include "core/map/MapFile.h"
#include "core/rules/TileRules.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/CityNameBook.h"
#include "core/scenario/NameParts.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/scenario/UnitTypes.h"
#include "core/text/IniDocument.h"
#include "support/TempFolderTest.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

class NonRegularFilesTest : public testing::TempFolderTest {
protected:
    struct Reader {
        const char* name;
        std::function<Status(const fs::path&)> read;
    };
    std::unique_ptr<TCityTable> cities = std::make_unique<TCityTable>();
    std::unique_ptr<TArmyTable> armies = std::make_unique<TArmyTable>();
    TUnitTypeTable types;
    TCityNameBook names;
    TNameParts parts;
    ScenarioState scn;

    std::vector<Reader> readers() {
        return {
            {"north.scn",
             [this](const fs::path& p) {
                 scn.ScnDir = p.parent_path().string() + "/";
                 scn.ScnName = p.filename().string();
                 return ReadScnDescriptor(scn);
             }},
            {"north.map", [](const fs::path& p) { return readMapImage(p).status(); }},
            {"north.cts", [this](const fs::path& p) { return ReadCities(*cities, p); }},
            {"north.uts", [this](const fs::path& p) { return ReadArmies(*armies, p); }},
            {"armies.dat", [this](const fs::path& p) { return types.LoadUnitTypes(p); }},
            {"rnames.dat", [this](const fs::path& p) { return parts.LoadNameParts(p); }},
            {"citnames.dat", [this](const fs::path& p) { return names.LoadCityNames(p); }},
            {"Icons.how", [](const fs::path& p) { return ReadTileRules(p).status(); }},
            {"mapkraft.ini", [](const fs::path& p) { return IniFile::open(p).status(); }},
            {"race.nm", [](const fs::path& p) { return readTextLines(p).status(); }},
        };
    }
    void makeSocket(const fs::path& path) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
};

TEST_F(NonRegularFilesTest, EveryReaderRefusesWhatIsNoFileSayingWhatItIs) {
    struct Kind {
        const char* folder;
        const char* words;
    };
    const Kind kinds[] = {{"pipe", "именованный канал"},
                          {"folder", "папка"},
                          {"device", "устройство"},
                          {"socket", "сокет"},
                          {"loop", "петлю"}};
    for (const Kind& kind : kinds)
        fs::create_directories(file(kind.folder));
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.name);
        fs::path pipe = file("pipe") / reader.name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        fs::create_directories(file("folder") / reader.name);
        fs::create_symlink("/dev/zero", file("device") / reader.name);
        makeSocket(file("socket") / reader.name);
        fs::create_symlink(reader.name, file("loop") / reader.name);
        for (const Kind& kind : kinds) {
            Status read = reader.read(file(kind.folder) / reader.name);
            ASSERT_FALSE(read.ok()) << kind.folder;
            EXPECT_NE(read.message().find(reader.name), std::string::npos) << read.message();
            EXPECT_NE(read.message().find(kind.words), std::string::npos) << read.message();
        }
    }
}

// A link to a drive that is not mounted is no missing file: the armies, the names, the
// descriptor's keys behind it would be lost at the next save.
TEST_F(NonRegularFilesTest, ALinkToAMissingFileStopsTheReadWhereOnlyAbsenceReadsAsEmpty) {
    fs::create_directories(file("absent"));
    fs::create_directories(file("dangling"));
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.name);
        fs::create_symlink("/media/unmounted/" + std::string(reader.name),
                           file("dangling") / reader.name);
        Status read = reader.read(file("dangling") / reader.name);
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.message().find("ссылка на отсутствующий файл"), std::string::npos)
            << read.message();
        EXPECT_NE(read.message().find("/media/unmounted/"), std::string::npos) << read.message();
    }
    // These take a file that is not there as empty, as they always did.
    for (const char* name :
         {"north.scn", "north.uts", "citnames.dat", "rnames.dat", "mapkraft.ini"}) {
        SCOPED_TRACE(name);
        for (const Reader& reader : readers()) {
            if (std::string(reader.name) == name) {
                EXPECT_TRUE(reader.read(file("absent") / name).ok());
            }
        }
    }
}

} // namespace
} // namespace terravik
