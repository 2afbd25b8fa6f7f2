/*
 * Keeps the string codes in one constant table, which serves both the full listing and the lookup
 * by enum value.
 */
#include "core/check/ProblemCode.h"

#include <array>

namespace terravik {

namespace {

// Row order must follow the enum, because problemCodeName uses the enum value as the index:
// CityOffMap is 4 and finds the fifth row, "city-off-map". A new code needs its row at the same
// place and a larger array size.
constexpr std::array<ProblemCodeName, 17> Names = {{
    {ProblemCode::NoMapFile, "no-map-file"},
    {ProblemCode::FileNameWithFolder, "file-name-with-folder"},
    {ProblemCode::MapSizeMismatch, "map-size-mismatch"},
    {ProblemCode::CityCellWithoutCity, "city-cell-without-city"},
    {ProblemCode::CityOffMap, "city-off-map"},
    {ProblemCode::CityOffCityCell, "city-off-city-cell"},
    {ProblemCode::CityOwnerOutOfRange, "city-owner-out-of-range"},
    {ProblemCode::CityLevelOutOfRange, "city-level-out-of-range"},
    {ProblemCode::DuplicateCityName, "duplicate-city-name"},
    {ProblemCode::TooManyArmies, "too-many-armies"},
    {ProblemCode::ArmyNumberOutOfRange, "army-number-out-of-range"},
    {ProblemCode::DuplicateArmyNumber, "duplicate-army-number"},
    {ProblemCode::ArmyOwnerOutOfRange, "army-owner-out-of-range"},
    {ProblemCode::ArmyLevelOutOfRange, "army-level-out-of-range"},
    {ProblemCode::UnitTypeOutOfRange, "unit-type-out-of-range"},
    {ProblemCode::ArmyOffMap, "army-off-map"},
    {ProblemCode::CrowdedCell, "crowded-cell"},
}};

} // namespace

std::span<const ProblemCodeName> problemCodeNames() {
    return Names;
}

// The index is not range-checked, so `code` must be one of the declared enumerators.
std::string_view problemCodeName(ProblemCode code) {
    return Names[std::size_t(code)].name;
}

} // namespace terravik
