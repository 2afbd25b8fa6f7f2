/*
 * Holds the table of problem codes to a fixed list of spellings, comparing both the lookup by code
 * and the table's own entries, position by position.
 */
#include "core/check/ProblemCode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace terravik {
namespace {

// The spellings docs/cli.md promises scripts and the editor, in the order of its table: a code
// never changes its spelling, and each kind keeps its own.
TEST(ProblemCode, EveryKindHasTheSpellingTheToolsPagePromises) {
    struct Promised {
        ProblemCode code;
        const char* spelling;
    };
    using enum ProblemCode;
    // The order counts as much as the spelling, since row i is compared with entry i of the table.
    // A new kind needs its row here at the same position.
    const std::vector<Promised> promised = {
        {NoMapFile, "no-map-file"},
        {FileNameWithFolder, "file-name-with-folder"},
        {MapSizeMismatch, "map-size-mismatch"},
        {CityCellWithoutCity, "city-cell-without-city"},
        {CityOffMap, "city-off-map"},
        {CityOffCityCell, "city-off-city-cell"},
        {CityOwnerOutOfRange, "city-owner-out-of-range"},
        {CityLevelOutOfRange, "city-level-out-of-range"},
        {DuplicateCityName, "duplicate-city-name"},
        {TooManyArmies, "too-many-armies"},
        {ArmyNumberOutOfRange, "army-number-out-of-range"},
        {DuplicateArmyNumber, "duplicate-army-number"},
        {ArmyOwnerOutOfRange, "army-owner-out-of-range"},
        {ArmyLevelOutOfRange, "army-level-out-of-range"},
        {UnitTypeOutOfRange, "unit-type-out-of-range"},
        {ArmyOffMap, "army-off-map"},
        {CrowdedCell, "crowded-cell"},
    };
    // Stops the test on a difference in length: the loop below indexes the table by this list's
    // positions and would run past the end of a shorter one. It also catches a kind added to the
    // table alone.
    ASSERT_EQ(problemCodeNames().size(), promised.size());
    for (std::size_t i = 0; i < promised.size(); ++i) {
        SCOPED_TRACE(promised[i].spelling);
        EXPECT_EQ(problemCodeName(promised[i].code), promised[i].spelling);
        EXPECT_EQ(problemCodeNames()[i].code, promised[i].code);
        EXPECT_EQ(problemCodeNames()[i].name, promised[i].spelling);
    }
}

} // namespace
} // namespace terravik
