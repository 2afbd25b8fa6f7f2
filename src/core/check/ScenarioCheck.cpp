/*
 * Loads a scenario from disk into a ScenarioContents and hands it to findScenarioProblems. The
 * descriptor is read first because it supplies the names of the other files; nameFiles then
 * decides which of those may be opened, and the map, cities and armies are read in that order. A
 * read error ends the check at once and drops the problems collected so far, whereas a refused
 * name becomes a problem and the check goes on.
 */
#include "core/check/ScenarioCheck.h"

#include "core/check/ScenarioProblems.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/MapSizeAgreement.h"
#include "core/scenario/ScnDescriptor.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>

namespace terravik {

namespace {

// The files the check reads, and the problems found before any of them is read.
struct NamedFiles {
    // An empty path means the file is not opened, either because it was not named or because its
    // name was refused.
    std::optional<std::filesystem::path> map, cities, armies;
    std::vector<ScenarioProblem> problems;
};

NamedFiles nameFiles(const ScenarioState& scn) {
    NamedFiles files;
    auto take = [&](const std::string& name, std::optional<std::filesystem::path>& path) {
        if (name.empty())
            return;
        // Returning before `path` is set is what keeps a name with a folder part from being
        // opened.
        if (!isBareFileName(name)) {
            files.problems.push_back(
                {ProblemCode::FileNameWithFolder, scn.ScnName, std::nullopt, std::nullopt,
                 INTERFACE_TEXT("core", "файл \"") + name +
                     INTERFACE_TEXT("core", "\" назван с папкой; допускаются только имена файлов "
                                            "без папок, и он не проверен")});
            return;
        }
        path = scn.filePath(name);
    };
    if (scn.MapFileName.empty())
        files.problems.push_back({ProblemCode::NoMapFile, scn.ScnName, std::nullopt, std::nullopt,
                                  INTERFACE_TEXT("core", "не назван файл карты")});
    take(scn.MapFileName, files.map);
    take(scn.CitiesFileName, files.cities);
    take(scn.ArmiesFileName, files.armies);
    return files;
}

} // namespace

Result<std::vector<ScenarioProblem>> checkScenarioFiles(const std::filesystem::path& descriptor) {
    if (isAbsent(descriptor))
        return Error(describeFile(descriptor) + ": " + systemReason(ENOENT));
    ScenarioContents contents;
    ScenarioState& scn = contents.Scn;
    scn.ScnDir = descriptor.parent_path().string() + "/";
    scn.ScnName = descriptor.filename().string();
    // The folder and the name must be in `scn` by now, since it is the only argument the reader
    // gets.
    if (Status read = ReadScnDescriptor(scn); !read)
        return read.error();

    NamedFiles files = nameFiles(scn);
    // `contents` holds plain pointers to the map, the cities and the armies, so their owners live
    // in this function until findScenarioProblems has returned.
    auto map = std::make_unique<TMapGrid>();
    if (files.map) {
        auto image = readMapImage(*files.map);
        if (!image)
            return image.error();
        // A size the descriptor leaves out is the header's, as opening takes it; a size that
        // disagrees is reported below.
        if (auto settled = settleMapSize(scn, *image)) {
            scn.MapW = settled->width;
            scn.MapH = settled->height;
        }
        storeMapImage(*map, *image);
        contents.Map = map.get();
    }
    // A city file whose name was refused leaves contents.Cities null, so its unread cities are not
    // reported as missing from the map's city cells.
    auto cities = std::make_unique<TCityTable>();
    if (files.cities) {
        if (Status read = ReadCities(*cities, *files.cities); !read)
            return read.error();
    }
    // A scenario without a city file has no cities, which the map's city cells are held to.
    if (files.cities || scn.CitiesFileName.empty())
        contents.Cities = cities.get();
    std::vector<TArmyRec> armies;
    if (files.armies) {
        auto read = readArmyRecords(*files.armies);
        if (!read)
            return read.error();
        armies = std::move(*read);
        contents.Armies = &armies;
    }

    // Starting from the name problems keeps them ahead of those found in the contents.
    std::vector<ScenarioProblem> problems = std::move(files.problems);
    for (ScenarioProblem& problem : findScenarioProblems(contents))
        problems.push_back(std::move(problem));
    return problems;
}

} // namespace terravik
