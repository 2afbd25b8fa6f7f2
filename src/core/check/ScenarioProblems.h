#pragma once

#include "core/map/MapGrid.h"
#include "core/scenario/ArmyRecord.h"
#include "core/scenario/CityTable.h"
#include "core/scenario/ScenarioState.h"

#include <string>
#include <vector>

namespace terravik {

// A scenario as its files hold it, before anything would refuse or repair it. A missing part
// (a file that was not named, or not read because its name leaves the scenario's folder) is
// left out of the checks that need it.
struct ScenarioContents {
    ScenarioState Scn;
    const TMapGrid* Map = nullptr;
    const TCityTable* Cities = nullptr;
    const std::vector<TArmyRec>* Armies = nullptr;
};

// Everything a player or the game would trip over, one line each, naming the file and the
// record: cities off the map or off a city cell, city cells without a city, duplicate city
// names, owners, levels and unit types out of range, army numbers outside 1..3000 or taken
// twice, crowded cells, too many armies, and a descriptor whose size disagrees with its map.
std::vector<std::string> findScenarioProblems(const ScenarioContents& contents);

} // namespace terravik
