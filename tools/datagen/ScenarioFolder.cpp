#include "DataWriters.h"
#include "core/app/Session.h"
#include "core/common/FileIo.h"
#include "core/editing/MapGenerator.h"
#include "core/editing/PopulateScenario.h"
#include "core/flows/ScenarioFiles.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ScnDescriptor.h"

#include <memory>
#include <string>

namespace terravik::datagen {

namespace {

struct Sample {
    const char* baseName;
    int width, height;
    PopulationPlan plan;
    std::uint64_t seed;
    const char* description;
};

constexpr Sample Samples[] = {
    {"islands",
     120,
     96,
     {16, 28, 5},
     11,
     "Архипелаг: пять держав делят острова. Пример, созданный генератором карт."},
    {"continent",
     402,
     340,
     {60, 120, 10},
     29,
     "Материк наибольшего размера: десять держав. Пример, созданный генератором карт."},
};

bool showsLandAndCities(const Session& session) {
    constexpr int Columns = 19, Rows = 16; // the cells in view at start
    int land = 0, peaks = 0, cities = 0;
    for (int x = 1; x <= Columns; ++x)
        for (int y = 1; y <= Rows; ++y) {
            land += session.Map.GetBase(x, y) != codes::Water;
            peaks += codes::MountainClass.contains(session.Map.GetBase(x, y));
        }
    for (int p = 1; p <= session.Cities.Count; ++p)
        cities += session.Cities.at(p).X <= Columns && session.Cities.at(p).Y <= Rows;
    return land * 2 > Columns * Rows && peaks * 8 < Columns * Rows && cities >= 2;
}

// A scenario made with the editor's own generator and saved the way the editor saves, from
// the data files of this folder, so a sample opens exactly as a user's scenario would.
Status writeSample(const std::filesystem::path& folder, const Sample& sample) {
    auto session = std::make_unique<Session>();
    session->HomeDir = folder;
    if (Status read = session->CityNames.LoadCityNames(folder / "citnames.dat"); !read)
        return read;
    if (Status read = session->NameParts.LoadNameParts(folder / "rnames.dat"); !read)
        return read;
    if (Status read = session->UnitTypes.LoadUnitTypes(folder / "armies.dat"); !read)
        return read;
    Result<TileRuleTable> rules = ReadTileRules(folder / "Icons.how");
    if (!rules)
        return rules.error();

    ScenarioState& scn = session->Scn;
    scn.MapW = sample.width;
    scn.MapH = sample.height;
    scn.ScnDir = (folder / "Scenario").string() + "/";
    scn.ScnName = std::string(sample.baseName) + ".scn";
    scn.ScnDescription = sample.description;
    scn.ScnAuthor = "Terravik";
    scn.ScnMoney = 15000;
    // The editor opens a scenario at its top-left corner: the first seed whose opening view
    // holds a good share of land and a city or two makes the sample.
    RandomSource random;
    for (std::uint64_t seed = sample.seed; seed < sample.seed + 200; ++seed) {
        random.seed(seed);
        GenerateMap(session->Map, scn.mapSize(), random);
        PopulateScenario(*session, sample.plan, random);
        if (showsLandAndCities(*session))
            break;
    }
    FinishMap(session->Map, scn.mapSize(), *rules, random);
    return saveScenarioInPlace(*session, sample.baseName);
}

} // namespace

Status writeScenarioFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder / "Scenario", failure);
    if (failure)
        return Error("Папка \"" + (folder / "Scenario").string() +
                     "\": не удалось создать: " + failure.message());
    for (const Sample& sample : Samples)
        if (Status written = writeSample(folder, sample); !written)
            return written;
    return {};
}

// The editor opens the first sample at start, so a first start shows a real map.
Status writeConfiguration(const std::filesystem::path& folder) {
    const std::string text = "[Files]\r\n"
                             "Icons=terrain.bmp\r\n"
                             "Units=units.bmp\r\n"
                             "IconHOW=Icons.how\r\n"
                             "\r\n"
                             "[Scenarios]\r\n"
                             "Dir=\\Scenario\r\n"
                             "Scenario=islands.scn\r\n";
    return writeFileBytes(folder / "mapkraft.ini", Bytes(text.begin(), text.end()));
}

} // namespace terravik::datagen
