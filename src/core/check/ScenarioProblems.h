#pragma once

#include "core/check/ProblemCode.h"
#include "core/map/MapGrid.h"
#include "core/scenario/ArmyRecord.h"
#include "core/scenario/CityTable.h"
#include "core/scenario/ScenarioState.h"

#include <optional>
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

enum class RecordKind { City, Army };

// The city or army a problem is about: its place in its file (from 1), its number and name.
struct ProblemRecord {
    RecordKind kind = RecordKind::City;
    int position = 0;
    int number = 0;
    std::string name; // UTF-8
};

struct ProblemCell {
    int x = 0;
    int y = 0;
};

// One problem: the file it is in, the record and the cell where there are ones (a record's
// problem has the record's cell, even off the map, so that it can be shown), and what is wrong.
struct ScenarioProblem {
    ProblemCode code;
    std::string file;
    std::optional<ProblemRecord> record;
    std::optional<ProblemCell> cell;
    std::string message; // what is wrong, without the file and the record

    // "s.cts: запись 2 (город 7 "Оса"): владелец 12 вне пределов 1..11"
    std::string text() const;
};

// Everything a player or the game would trip over, naming the file and the record: cities off
// the map or off a city cell, city cells without a city, duplicate city names, owners, city and
// army levels and unit types out of range, army numbers outside 1..3000 or taken twice, crowded
// cells, too many armies, and a descriptor whose size disagrees with its map.
std::vector<ScenarioProblem> findScenarioProblems(const ScenarioContents& contents);

} // namespace terravik
