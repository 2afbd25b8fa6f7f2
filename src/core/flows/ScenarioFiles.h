#pragma once

#include "core/common/Result.h"
#include "core/session/Session.h"

#include <filesystem>
#include <memory>

namespace terravik {

// A scenario read in full before it replaces the open one, so that a failed open leaves the
// open scenario untouched.
struct LoadedScenario {
    ScenarioState Scn;
    TMapGrid Map;
    TCityTable Cities;
    TArmyTable Armies;
};

// The data files a descriptor names are bare names inside the scenario's folder; anything
// else could make a later save write elsewhere.
Status checkDataFileNames(const ScenarioState& scn);

// Reads the map, city and army files that `scn` names. The grid starts as a copy of
// `current`, whose ground outside a smaller map stays as it was.
Result<std::unique_ptr<LoadedScenario>> readScenarioFiles(const ScenarioState& scn,
                                                          const TMapGrid& current);

// Makes a loaded scenario the open one; it is unchanged since loading.
void adoptScenario(Session& session, LoadedScenario& loaded);

// One line per city: "Id - Name - Owner;X;Y;position", CR LF, replacing the file.
Status writeCityListing(const TCityTable& cities, const std::filesystem::path& path);

// Writes the map, then the cities (coastal marks refreshed, renumbered 1..n) and the armies
// when they have file names. Each file is replaced only once it is complete.
Status writeScenarioFiles(Session& session);

} // namespace terravik
