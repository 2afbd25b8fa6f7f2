#pragma once

#include <span>
#include <string_view>

namespace terravik {

// The kinds of problem the check finds. Scripts and the editor tell them apart by the string
// code, so a code, once given out, never changes its meaning or its spelling; a new kind gets
// a new code.
enum class ProblemCode {
    NoMapFile,
    FileNameWithFolder,
    MapSizeMismatch,
    CityCellWithoutCity,
    CityOffMap,
    CityOffCityCell,
    CityOwnerOutOfRange,
    CityLevelOutOfRange,
    DuplicateCityName,
    TooManyArmies,
    ArmyNumberOutOfRange,
    DuplicateArmyNumber,
    ArmyOwnerOutOfRange,
    ArmyLevelOutOfRange,
    UnitTypeOutOfRange,
    ArmyOffMap,
    CrowdedCell,
};

struct ProblemCodeName {
    ProblemCode code;
    std::string_view name; // "city-off-map"
};

// Every code with its string, in the order of the enum.
std::span<const ProblemCodeName> problemCodeNames();

std::string_view problemCodeName(ProblemCode code);

} // namespace terravik
