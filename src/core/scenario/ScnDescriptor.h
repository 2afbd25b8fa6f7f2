#pragma once

#include "core/common/Result.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/CityTable.h"
#include "core/scenario/ScenarioState.h"
#include "core/text/IniDocument.h"

#include <filesystem>
#include <string>

namespace terravik {

// The .scn descriptor: an INI file naming the map, city and army files and holding the
// scenario's settings.

// ScnDir + ScnName.
std::filesystem::path scnDescriptorPath(const ScenarioState& scn);

// Reads the descriptor into the scenario state; a missing file or key gives its default.
// Nothing but the descriptor's fields changes. A map size the grid cannot hold is an error
// naming the file, and the state keeps what it held. A side of the size that is missing or
// no number reads as 30 and is marked as not read: the open takes the map file's.
Status ReadScnDescriptor(ScenarioState& scn);
Status readScnDescriptor(const IniDocument& descriptor, ScenarioState& scn);

// The descriptor as it is on disk, empty when there is none yet.
Result<IniDocument> loadScnDescriptor(const ScenarioState& scn);
// Replaces the descriptor only once the new one is complete.
Status saveScnDescriptor(const ScenarioState& scn, const IniDocument& descriptor);

// The file names (Map, then Cities and Units for tables that hold something), deriving the
// missing ones from the base name. A table that is empty drops its file name from the state
// and its key from the document, as a fresh descriptor has none.
void WriteScnDescriptorFileNames(IniDocument& descriptor, ScenarioState& scn,
                                 const std::string& baseName, const TCityTable& cities,
                                 const TArmyTable& armies);
// Map size, the shared data file names, author, description, money and the races, which take
// part exactly when they own a city.
void WriteScnDescriptorSettings(IniDocument& descriptor, const ScenarioState& scn,
                                const TCityTable& cities);

// The whole descriptor into ScnDir + ScnName: keys already in the file keep their place.
Status WriteScnDescriptor(ScenarioState& scn, const std::string& baseName, const TCityTable& cities,
                          const TArmyTable& armies);

} // namespace terravik
