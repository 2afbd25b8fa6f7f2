#pragma once

#include "core/map/MapGrid.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/CityTable.h"
#include "core/scenario/ScenarioState.h"

#include <filesystem>
#include <string>

namespace terravik {

// The scenario being edited: what a save writes and an open replaces. An edit changes
// nothing outside it, which is what lets a change be recorded and taken back.
struct ScenarioDocument {
    ScenarioState Scn;
    TMapGrid Map;
    TCityTable Cities;
    TArmyTable Armies;

    // The path of one of the scenario's files.
    std::filesystem::path scenarioFile(const std::string& name) const;
};

} // namespace terravik
