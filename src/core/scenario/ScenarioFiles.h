#pragma once

#include "core/common/FileCalls.h"
#include "core/common/Result.h"
#include "core/common/SafeFileSet.h"
#include "core/map/MapFile.h"
#include "core/scenario/ScenarioDocument.h"
#include "core/text/IniDocument.h"

#include <filesystem>
#include <memory>

namespace terravik {

// A scenario read in full before it replaces the open one, so that a failed open leaves the
// open scenario untouched. The map stays as its file's image until then: the open grid is
// neither copied nor touched before the scenario is adopted.
struct LoadedScenario {
    ScenarioState Scn; // its size settled against the map file's header
    MapImage Map;
    TCityTable Cities;
    TArmyTable Armies;
};

// The data files a descriptor names are bare names inside the scenario's folder; anything
// else could make a later save write elsewhere.
Status checkDataFileNames(const ScenarioState& scn);

// Reads the map, city and army files that `scn` names.
Result<std::unique_ptr<LoadedScenario>> readScenarioFiles(const ScenarioState& scn);

// Makes a loaded scenario the open one; it is unchanged since loading. The ground of the
// open grid outside a smaller map stays as it was.
void adoptScenario(ScenarioDocument& document, LoadedScenario& loaded);

// One line per city: "Id - Name - Owner;X;Y;position", CR LF, replacing the file.
Status writeCityListing(const TCityTable& cities, const std::filesystem::path& path);

// Saves the open scenario: the map, the cities (coastal marks refreshed, renumbered 1..n) and
// the armies when they have file names, then the descriptor, as one step (SafeFileSet): the
// disk holds the old scenario or the new one, whenever the save is cut short. `calls` are the
// system's, or a test's that fail on purpose.
Status writeScenarioFiles(ScenarioDocument& document, const IniDocument& descriptor,
                          FileCalls& calls = systemFileCalls());
// The same files added to `save`, to reach the disk with whatever else it holds when it
// commits.
Status addScenarioFiles(SafeFileSet& save, ScenarioDocument& document,
                        const IniDocument& descriptor);

// Save: the descriptor ScnDir + ScnName as it is on disk, its keys rewritten where they stand,
// missing file names derived from the base name, saved with the data files.
Status saveScenarioInPlace(ScenarioDocument& document, const std::string& baseName,
                           FileCalls& calls = systemFileCalls());
// Save as: the same with a fresh descriptor, which replaces any there was.
Status saveScenarioAfresh(ScenarioDocument& document, const std::string& baseName,
                          FileCalls& calls = systemFileCalls());
// Save as's files added to `save` (above).
Status addScenarioAfresh(SafeFileSet& save, ScenarioDocument& document,
                         const std::string& baseName);

} // namespace terravik
