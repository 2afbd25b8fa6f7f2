#include "core/flows/ScenarioFiles.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/map/MapFile.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"

#include <system_error>

namespace terravik {

Status checkDataFileNames(const ScenarioState& scn) {
    for (const std::string* name : {&scn.MapFileName, &scn.CitiesFileName, &scn.ArmiesFileName}) {
        if (name->empty() || isBareFileName(*name))
            continue;
        return Error("Сценарий \"" + scn.ScnDir + scn.ScnName + "\" называет файл \"" + *name +
                     "\" вне папки сценария; допускаются только имена файлов без папок");
    }
    return {};
}

Result<std::unique_ptr<LoadedScenario>> readScenarioFiles(const ScenarioState& scn,
                                                          const TMapGrid& current) {
    if (Status names = checkDataFileNames(scn); !names)
        return names.error();
    auto loaded = std::make_unique<LoadedScenario>();
    loaded->Scn = scn;
    loaded->Map = current;
    if (Status read = ReadMap(loaded->Map, scn.filePath(scn.MapFileName), scn.mapSize()); !read)
        return read.error();
    if (!scn.CitiesFileName.empty()) {
        if (Status read = ReadCities(loaded->Cities, scn.filePath(scn.CitiesFileName)); !read)
            return read.error();
    }
    if (!scn.ArmiesFileName.empty()) {
        if (Status read = ReadArmies(loaded->Armies, scn.filePath(scn.ArmiesFileName)); !read)
            return read.error();
    }
    return loaded;
}

void adoptScenario(Session& session, LoadedScenario& loaded) {
    session.Scn = std::move(loaded.Scn);
    session.Map = std::move(loaded.Map);
    session.Cities = loaded.Cities;
    session.Armies = loaded.Armies;
    session.Scn.Modified = false;
}

Status writeCityListing(const TCityTable& cities, const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string text;
    for (int position = 1; position <= cities.Count; ++position) {
        const TCityRec& city = cities.at(position);
        text += std::to_string(city.Id) + " - " + std::string(city.nameBytes()) + " - " +
                std::to_string(city.Owner) + ";" + std::to_string(city.X) + ";" +
                std::to_string(city.Y) + ";" + std::to_string(position) + "\r\n";
    }
    // Written by renaming a complete file into place, which replaces a link planted there
    // instead of writing through it.
    return writeFileAtomically(path, Bytes(text.begin(), text.end()));
}

Status writeScenarioFiles(Session& session) {
    ScenarioState& scn = session.Scn;
    if (Status written = writeFileAtomically(session.scenarioFile(scn.MapFileName),
                                             encodeMap(session.Map, scn.mapSize()));
        !written)
        return written;
    for (int position = 1; position <= session.Cities.Count; ++position) {
        TCityRec& city = session.Cities.at(position);
        city.Coastal = session.Map.IsCoastal(city.X, city.Y, scn.mapSize()) ? 1 : 0;
    }
    session.Cities.RenumberCities();
    if (!scn.CitiesFileName.empty()) {
        if (Status written = WriteCities(session.Cities, session.scenarioFile(scn.CitiesFileName));
            !written)
            return written;
    }
    if (!scn.ArmiesFileName.empty()) {
        if (Status written = WriteArmies(session.Armies, session.scenarioFile(scn.ArmiesFileName));
            !written)
            return written;
    }
    return {};
}

} // namespace terravik
