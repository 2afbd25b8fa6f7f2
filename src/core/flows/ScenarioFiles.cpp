/*
 * Moves a scenario between its files and the session. Opening is split: readScenarioFiles fills a
 * LoadedScenario apart from the session and adoptScenario then puts it in, so a file that fails to
 * read leaves the open scenario alone. Saving fills a descriptor, either loaded or empty, from the
 * session and writes it together with the map, cities and armies as one file set.
 */
#include "core/flows/ScenarioFiles.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/common/SafeFileSet.h"
#include "core/scenario/ArmyFile.h"
#include "core/scenario/CityFile.h"
#include "core/scenario/MapSizeAgreement.h"
#include "core/scenario/ScnDescriptor.h"

#include <system_error>

namespace terravik {

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

} // namespace

Status checkDataFileNames(const ScenarioState& scn) {
    for (const std::string* name : {&scn.MapFileName, &scn.CitiesFileName, &scn.ArmiesFileName}) {
        // An empty name passes here; for cities and armies it means that the scenario has no such
        // file.
        if (name->empty() || isBareFileName(*name))
            continue;
        return Error("Сценарий \"" + scn.ScnDir + scn.ScnName + "\" называет файл \"" + *name +
                     "\" вне папки сценария; допускаются только имена файлов без папок");
    }
    return {};
}

Result<std::unique_ptr<LoadedScenario>> readScenarioFiles(const ScenarioState& scn) {
    if (Status names = checkDataFileNames(scn); !names)
        return names.error();
    auto loaded = std::make_unique<LoadedScenario>();
    loaded->Scn = scn;
    auto map = readMapImage(scn.filePath(scn.MapFileName));
    if (!map)
        return map.error();
    // The size is settled from the scenario and the map image together, so this has to come after
    // the image is read and before it is moved away below.
    auto size = settleMapSize(scn, *map);
    if (!size)
        return size.error();
    loaded->Scn.MapW = size->width;
    loaded->Scn.MapH = size->height;
    loaded->Scn.MapWRead = loaded->Scn.MapHRead = true;
    loaded->Map = std::move(*map);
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
    storeMapImage(session.Map, loaded.Map);
    // The previews depend on the new grid and the new size, so both must be in the session by now.
    session.Map.RebuildPreviews(session.Scn.mapSize());
    session.Cities = loaded.Cities;
    session.Armies = loaded.Armies;
    // The state moved in brings its own mark along, so it is cleared after the move: a scenario
    // just adopted counts as unchanged.
    session.Scn.Modified = false;
}

Status writeCityListing(const TCityTable& cities, const std::filesystem::path& path) {
    // A folder that cannot be created is not reported here; the write below is left to fail and
    // return its own error.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string text;
    for (int position = 1; position <= cities.Count; ++position) {
        const TCityRec& city = cities.at(position);
        // City 7 with owner 2 at 10, 20, third in the table, gives "7 - name - 2;10;20;3".
        text += std::to_string(city.Id) + " - " + std::string(city.nameBytes()) + " - " +
                std::to_string(city.Owner) + ";" + std::to_string(city.X) + ";" +
                std::to_string(city.Y) + ";" + std::to_string(position) + "\r\n";
    }
    // Written by renaming a complete file into place, which replaces a link planted there
    // instead of writing through it.
    return writeFileAtomically(path, Bytes(text.begin(), text.end()));
}

Status writeScenarioFiles(Session& session, const IniDocument& descriptor) {
    ScenarioState& scn = session.Scn;
    // The grid and the scenario agree on the size from every open, new map and import; a
    // save that found them apart would cut the map or fill it out with the room's leftovers.
    if (session.Map.X != scn.MapW || session.Map.Y != scn.MapH)
        return Error(describeFile(session.scenarioFile(scn.MapFileName)) + ": карта " +
                     sizeText(session.Map.X, session.Map.Y) + ", а в сценарии " +
                     sizeText(scn.MapW, scn.MapH) + "; сохранение остановлено");
    // The coastal flags are worked out again from the current map before the cities are packed, so
    // the file matches the terrain being saved. They and the renumbering change the session itself
    // and stay even if a later step fails.
    for (int position = 1; position <= session.Cities.Count; ++position) {
        TCityRec& city = session.Cities.at(position);
        city.Coastal = session.Map.IsCoastal(city.X, city.Y, scn.mapSize()) ? 1 : 0;
    }
    session.Cities.RenumberCities();

    // Files are gathered first, and an add that fails returns before the commit is reached.
    SafeFileSet save;
    MapFilePieces map(session.Map, scn.mapSize());
    if (Status added = save.add(session.scenarioFile(scn.MapFileName), map.pieces()); !added)
        return added;
    if (!scn.CitiesFileName.empty()) {
        if (Status added =
                save.add(session.scenarioFile(scn.CitiesFileName), packCities(session.Cities));
            !added)
            return added;
    }
    if (!scn.ArmiesFileName.empty()) {
        if (Status added =
                save.add(session.scenarioFile(scn.ArmiesFileName), packArmies(session.Armies));
            !added)
            return added;
    }
    // The descriptor joins the set last, after the data files.
    std::string text = descriptor.serialize();
    if (Status added = save.add(scnDescriptorPath(scn), Bytes(text.begin(), text.end())); !added)
        return added;
    return save.commit();
}

namespace {

// The common end of both kinds of save, which differ only in the descriptor they pass in.
Status saveWithDescriptor(Session& session, IniDocument& descriptor, const std::string& baseName) {
    WriteScnDescriptorFileNames(descriptor, session.Scn, baseName, session.Cities, session.Armies);
    WriteScnDescriptorSettings(descriptor, session.Scn, session.Cities);
    return writeScenarioFiles(session, descriptor);
}

} // namespace

// The session's values are written over the loaded descriptor; if it cannot be loaded, the save
// stops before any file is written.
Status saveScenarioInPlace(Session& session, const std::string& baseName) {
    auto descriptor = loadScnDescriptor(session.Scn);
    if (!descriptor)
        return descriptor.error();
    return saveWithDescriptor(session, *descriptor, baseName);
}

// Starting from an empty descriptor means that nothing from an earlier one is carried over.
Status saveScenarioAfresh(Session& session, const std::string& baseName) {
    IniDocument descriptor;
    return saveWithDescriptor(session, descriptor, baseName);
}

} // namespace terravik
