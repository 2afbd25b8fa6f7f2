#include "DataWriters.h"
#include "core/common/FileIo.h"
#include "core/editing/MapGenerator.h"
#include "core/editing/PopulateScenario.h"
#include "core/scenario/ScenarioFiles.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/session/Session.h"

#include <memory>
#include <string>

namespace terravik::datagen {

namespace {

// The cells in view when the editor opens a scenario in its larger display mode.
constexpr RenderArea OpeningView{1, 19, 1, 16};

const SampleScenario Samples[] = {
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

int cellsIn(RenderArea area) {
    return (area.lastColumn - area.firstColumn + 1) * (area.lastRow - area.firstRow + 1);
}

// What a first look at the sample must show: mostly land, few peaks and two cities or more.
Status checkOpeningView(const Session& session, const SampleScenario& sample) {
    const RenderArea view = OpeningView;
    int land = 0, peaks = 0, cities = 0;
    for (int x = view.firstColumn; x <= view.lastColumn; ++x)
        for (int y = view.firstRow; y <= view.lastRow; ++y) {
            land += session.Map.GetBase(x, y) != codes::Water;
            peaks += codes::MountainClass.contains(session.Map.GetBase(x, y));
        }
    for (int p = 1; p <= session.Cities.Count; ++p)
        cities +=
            session.Cities.at(p).X <= view.lastColumn && session.Cities.at(p).Y <= view.lastRow;
    const int cells = cellsIn(view);
    if (land * 2 > cells && peaks * 8 < cells && cities >= 2)
        return {};
    return Error("Образец \"" + std::string(sample.baseName) + "\": начальный вид показывает " +
                 std::to_string(land) + " клеток суши из " + std::to_string(cells) + ", гор " +
                 std::to_string(peaks) + ", городов " + std::to_string(cities) +
                 "; нужно больше половины суши, меньше восьмой части гор и два города");
}

} // namespace

// A scenario made with the editor's own generator and saved the way the editor saves, from
// the data files of this folder, so a sample opens exactly as a user's scenario would. The
// editor opens a scenario at its top-left corner, so the generator is told to make that block
// open land and to put two cities in it.
Status writeSampleScenario(const std::filesystem::path& folder, const SampleScenario& sample) {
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
    RandomSource random;
    random.seed(sample.seed);
    PopulationPlan plan = sample.plan;
    plan.ShownAtStart = OpeningView;
    plan.CitiesShownAtStart = 2;
    GenerateMap(session->Map, scn.mapSize(), random, OpeningView);
    PopulateScenario(*session, plan, random);
    if (Status shown = checkOpeningView(*session, sample); !shown)
        return shown;
    FinishMap(session->Map, scn.mapSize(), *rules, random);
    return saveScenarioInPlace(*session, sample.baseName);
}

Status writeScenarioFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder / "Scenario", failure);
    if (failure)
        return Error("Папка \"" + (folder / "Scenario").string() +
                     "\": не удалось создать: " + failure.message());
    for (const SampleScenario& sample : Samples)
        if (Status written = writeSampleScenario(folder, sample); !written)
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
