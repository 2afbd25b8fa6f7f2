/*
 * Opens a scenario from disk or starts a blank one in an existing document. Opening builds
 * everything apart from the document and hands it over in the last step, whereas creating
 * overwrites the document's parts in place.
 */
#include "core/operations/ScenarioLifecycle.h"

#include "core/scenario/ScenarioFiles.h"
#include "core/scenario/ScnDescriptor.h"

namespace terravik {

Status OpenScenario(ScenarioDocument& document, ScenarioState fresh,
                    const std::filesystem::path& listingFile) {
    // The descriptor is read first because it fills `fresh` with the file names readScenarioFiles
    // goes by.
    if (Status read = ReadScnDescriptor(fresh); !read)
        return read;
    auto loaded = readScenarioFiles(fresh);
    if (!loaded)
        return loaded.error();
    if (!listingFile.empty()) {
        if (Status listed = writeCityListing((*loaded)->Cities, listingFile); !listed)
            return listed;
    }
    adoptScenario(document, **loaded);
    return {};
}

void CreateScenario(ScenarioDocument& document, std::uint8_t fillCode) {
    ScenarioState& scn = document.Scn;
    scn.ScnMoney = DefaultMoney;
    scn.ScnDescription = DefaultDescription;
    scn.ScnAuthor = DefaultAuthor;
    document.Map.NewMap(scn.MapW, scn.MapH, fillCode, scn.mapSize());
    document.Armies.ClearArmies();
    document.Cities.ClearCities();
}

} // namespace terravik
