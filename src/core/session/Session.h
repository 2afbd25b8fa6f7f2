#pragma once

#include "core/common/RandomSource.h"
#include "core/rules/TileRules.h"
#include "core/scenario/CityNameBook.h"
#include "core/scenario/NameParts.h"
#include "core/scenario/ScenarioDocument.h"
#include "core/scenario/UnitTypes.h"
#include "core/session/StartupConfig.h"
#include "core/view/ViewState.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

// What is read once at start and stays the same for every scenario of the run.
struct SharedData {
    std::filesystem::path HomeDir; // the working directory at start
    // The installed data folder behind HomeDir, for the files the user has not made or changed
    // (DataFolders); empty when HomeDir holds them all.
    std::filesystem::path InstalledDir;
    StartupConfig Config;
    TUnitTypeTable UnitTypes;
    TCityNameBook CityNames;
    TNameParts NameParts;
    TileRuleTable TileRules;
    std::vector<std::string> UnitKindNames; // the army kinds of "Army.nm"

    // The path of a shared data file, found without regard to letter case in HomeDir, or in
    // InstalledDir when the user has no file of their own in its place.
    std::filesystem::path dataFile(const std::string& name) const;
};

// The main window's state between two events.
struct WindowFlags {
    bool MapInputOn = true;       // presses on the view are acted on only while true
    bool PaintPending = false;    // a press was accepted; the release renders
    std::uint8_t NewFillCode = 0; // the new-scenario dialog's filling
};

// Everything one run of the editor works on. The parts are separate types so that a function
// can take only the one it needs (a check the document, a reader the shared data); the
// session keeps their members at hand for the window and the flows, which use them all. The
// application owns one; tests make fresh ones.
struct Session : ScenarioDocument, SharedData, WindowFlags {
    ViewState View;
    RandomSource Random;
    // Where opening a scenario writes the listing of its cities; nowhere when empty.
    std::filesystem::path ListingFile;

    ScenarioDocument& document() { return *this; }
    const ScenarioDocument& document() const { return *this; }
    SharedData& shared() { return *this; }
    const SharedData& shared() const { return *this; }
};

} // namespace terravik
