#pragma once

#include "core/common/RandomSource.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"
#include "core/scenario/ArmyTable.h"
#include "core/scenario/CityNameBook.h"
#include "core/scenario/CityTable.h"
#include "core/scenario/NameParts.h"
#include "core/scenario/ScenarioState.h"
#include "core/scenario/UnitTypes.h"
#include "core/session/StartupConfig.h"
#include "core/view/ViewState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

// Everything one run of the editor works on: the open scenario, the shared data read at
// start and the view. The application owns one; tests make fresh ones.
struct Session {
    std::filesystem::path HomeDir; // the working directory at start
    StartupConfig Config;
    ScenarioState Scn;
    TMapGrid Map;
    TCityTable Cities;
    TArmyTable Armies;
    TUnitTypeTable UnitTypes;
    TCityNameBook CityNames;
    TNameParts NameParts;
    TileRuleTable TileRules;
    ViewState View;
    RandomSource Random;
    std::vector<std::string> UnitKindNames; // the army kinds of "Army.nm"
    bool MapInputOn = true;                 // presses on the view are acted on only while true
    bool PaintPending = false;              // a press was accepted; the release renders
    std::uint8_t NewFillCode = 0;           // the new-scenario dialog's filling
    // Where opening a scenario writes the listing of its cities; nowhere when empty.
    std::filesystem::path ListingFile;

    // The path of a shared data file, found in HomeDir without regard to letter case.
    std::filesystem::path dataFile(const std::string& name) const;
    // The path of one of the open scenario's files.
    std::filesystem::path scenarioFile(const std::string& name) const;
};

} // namespace terravik
