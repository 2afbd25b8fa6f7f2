/*
 * Moves a whole scenario between disk and memory. Opening goes through readScenarioFiles, which
 * gathers everything in a separate LoadedScenario, and then adoptScenario, which puts it into the
 * document. Saving first settles the descriptor's keys and the file names in the scenario state,
 * then addScenarioFiles queues the data files those names call for, with the descriptor last, and
 * a commit writes the set. The names must be settled before queuing, as an empty city or army name
 * means that file is left out.
 */
#include "core/scenario/ScenarioFiles.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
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
        // An empty name passes, as a scenario may have no city or army file.
        if (name->empty() || isBareFileName(*name))
            continue;
        return Error(
            INTERFACE_TEXT("core", "Сценарий \"") + scn.ScnDir + scn.ScnName +
            INTERFACE_TEXT("core", "\" называет файл \"") + *name +
            INTERFACE_TEXT("core",
                           "\" вне папки сценария; допускаются только имена файлов без папок"));
    }
    return {};
}

Result<std::unique_ptr<LoadedScenario>> readScenarioFiles(const ScenarioState& scn) {
    // Names are checked before any path is built from them, so a refused one is never opened.
    if (Status names = checkDataFileNames(scn); !names)
        return names.error();
    auto loaded = std::make_unique<LoadedScenario>();
    loaded->Scn = scn;
    auto map = readMapImage(scn.filePath(scn.MapFileName));
    if (!map)
        return map.error();
    auto size = settleMapSize(scn, *map);
    if (!size)
        return size.error();
    loaded->Scn.MapW = size->width;
    loaded->Scn.MapH = size->height;
    // Both sides now hold the settled size, so they no longer count as left out, whichever source
    // they came from.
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

// Leaves loaded.Scn moved from, so a loaded scenario can be adopted only once.
void adoptScenario(ScenarioDocument& document, LoadedScenario& loaded) {
    document.Scn = std::move(loaded.Scn);
    storeMapImage(document.Map, loaded.Map);
    // The size comes from document.Scn, so the new state has to be in place before this call.
    document.Map.RebuildPreviews(document.Scn.mapSize());
    document.Cities = loaded.Cities;
    document.Armies = loaded.Armies;
    document.Scn.Modified = false;
}

Status writeCityListing(const TCityTable& cities, const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string text;
    for (int position = 1; position <= cities.Count; ++position) {
        const TCityRec& city = cities.at(position);
        // Id and position can differ: city 7 of owner 2 on cell 10, 12 at position 3 ends in
        // 2;10;12;3.
        text += std::to_string(city.Id) + " - " + std::string(city.nameBytes()) + " - " +
                std::to_string(city.Owner) + ";" + std::to_string(city.X) + ";" +
                std::to_string(city.Y) + ";" + std::to_string(position) + "\r\n";
    }
    // Written by renaming a complete file into place, which replaces a link planted there
    // instead of writing through it; a listing made again at every open needs no flush.
    return writeCacheFile(path, Bytes(text.begin(), text.end()));
}

// Changes the document as well as the save: coastal marks and city numbers are updated in the open
// scenario and stay so even if a later step fails. The size check comes first, so a mismatch is
// refused with nothing altered or queued.
Status addScenarioFiles(SafeFileSet& save, ScenarioDocument& document,
                        const IniDocument& descriptor) {
    ScenarioState& scn = document.Scn;
    // The grid and the scenario agree on the size from every open, new map and import; a
    // save that found them apart would cut the map or fill it out with the room's leftovers.
    if (document.Map.X != scn.MapW || document.Map.Y != scn.MapH)
        return Error(describeFile(document.scenarioFile(scn.MapFileName)) +
                     INTERFACE_TEXT("core", ": карта ") + sizeText(document.Map.X, document.Map.Y) +
                     INTERFACE_TEXT("core", ", а в сценарии ") + sizeText(scn.MapW, scn.MapH) +
                     INTERFACE_TEXT("core", "; сохранение остановлено"));
    for (int position = 1; position <= document.Cities.Count; ++position) {
        TCityRec& city = document.Cities.at(position);
        city.Coastal = document.Map.IsCoastal(city.X, city.Y, scn.mapSize()) ? 1 : 0;
    }
    // Has to precede packCities, so that the city file carries the new numbers.
    document.Cities.RenumberCities();

    MapFilePieces map(document.Map, scn.mapSize());
    if (Status added = save.add(document.scenarioFile(scn.MapFileName), map.pieces()); !added)
        return added;
    // Writing the descriptor keys clears the name of an empty table, which then gets no file here.
    if (!scn.CitiesFileName.empty()) {
        if (Status added =
                save.add(document.scenarioFile(scn.CitiesFileName), packCities(document.Cities));
            !added)
            return added;
    }
    if (!scn.ArmiesFileName.empty()) {
        if (Status added =
                save.add(document.scenarioFile(scn.ArmiesFileName), packArmies(document.Armies));
            !added)
            return added;
    }
    std::string text = descriptor.serialize();
    return save.add(scnDescriptorPath(scn), Bytes(text.begin(), text.end()));
}

Status writeScenarioFiles(ScenarioDocument& document, const IniDocument& descriptor,
                          FileCalls& calls) {
    SafeFileSet save(calls);
    if (Status added = addScenarioFiles(save, document, descriptor); !added)
        return added;
    return save.commit();
}

namespace {

// File names come first: that step may fill or clear names in document.Scn, which addScenarioFiles
// later uses to choose and place the files. With base name coast, a first save with cities but no
// armies sets coast.map and coast.cts and leaves the army name empty.
void writeDescriptorKeys(IniDocument& descriptor, ScenarioDocument& document,
                         const std::string& baseName) {
    WriteScnDescriptorFileNames(descriptor, document.Scn, baseName, document.Cities,
                                document.Armies);
    WriteScnDescriptorSettings(descriptor, document.Scn, document.Cities);
}

Status saveWithDescriptor(ScenarioDocument& document, IniDocument& descriptor,
                          const std::string& baseName, FileCalls& calls) {
    writeDescriptorKeys(descriptor, document, baseName);
    return writeScenarioFiles(document, descriptor, calls);
}

} // namespace

Status saveScenarioInPlace(ScenarioDocument& document, const std::string& baseName,
                           FileCalls& calls) {
    auto descriptor = loadScnDescriptor(document.Scn);
    // A descriptor that cannot be loaded ends the save before the document is touched.
    if (!descriptor)
        return descriptor.error();
    return saveWithDescriptor(document, *descriptor, baseName, calls);
}

Status saveScenarioAfresh(ScenarioDocument& document, const std::string& baseName,
                          FileCalls& calls) {
    // Starting empty means that keys of an older descriptor which this code does not write are not
    // carried over.
    IniDocument descriptor;
    return saveWithDescriptor(document, descriptor, baseName, calls);
}

// The commit is left to the caller, but the document is already changed on return.
Status addScenarioAfresh(SafeFileSet& save, ScenarioDocument& document,
                         const std::string& baseName) {
    IniDocument descriptor;
    writeDescriptorKeys(descriptor, document, baseName);
    return addScenarioFiles(save, document, descriptor);
}

} // namespace terravik
