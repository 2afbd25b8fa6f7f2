#pragma once

// A data folder built in code, for the tests that edit a scenario as the editor does: a rule
// table small enough to read, under which every pass has something to do, and a configured
// scenario of two islands with cities and armies, written by the core's own writers.

#include "core/map/CellCodes.h"
#include "core/scenario/ScenarioFiles.h"
#include "support/DataFolder.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace terravik::test {

inline constexpr char SmallScenarioName[] = "small";
inline constexpr int SmallMapWidth = 40;
inline constexpr int SmallMapHeight = 30;

// Coasts, a forest edge, desert varieties, river bends and road joins; every other rule never
// fits. Pattern values are those of each pass (9 anything for the terrain, 3 for the others).
inline TileRuleTable smallRuleTable() {
    TileRuleTable rules = testing::neverFittingRules();
    auto rule = [&rules](int number, std::uint16_t tile, std::uint16_t any, std::uint16_t centre,
                         int column, int row, std::uint16_t neighbour) {
        rules.rule(number) = testing::uniformRule(tile, any);
        rules.rule(number).set(2, 2, centre);
        rules.rule(number).set(column, row, neighbour);
    };
    rule(1, 3, 9, 0, 1, 2, 10);       // water with land to its left: a coast tile, still water
    rule(2, 4, 9, 0, 2, 1, 10);       // water with land above it
    rule(3, 70, 9, 3, 2, 1, 13);      // forest with no forest above: the forest's edge
    rule(4, 48, 9, 2, 3, 2, 12);      // desert with no desert to its right
    rule(113, 112, 3, 1, 2, 3, 2);    // a river running into water below it
    rule(114, 111, 3, 1, 3, 2, 1);    // a river going on to the right
    rule(161, 0x0102, 3, 1, 3, 2, 1); // a road going on to the right
    rule(162, 0x0105, 3, 1, 3, 3, 3); // any other road cell
    return rules;
}

// The scenario: water with two islands, forest and desert on the larger one, a river down to
// the sea and a road across, five cities and eight armies.
inline std::unique_ptr<ScenarioDocument> smallScenario(const std::filesystem::path& folder) {
    auto document = std::make_unique<ScenarioDocument>();
    ScenarioState& scn = document->Scn;
    scn.ScnDir = folder.string() + "/";
    scn.ScnName = std::string(SmallScenarioName) + ".scn";
    scn.MapW = SmallMapWidth;
    scn.MapH = SmallMapHeight;
    scn.ScnAuthor = "Тест";
    scn.ScnDescription = "Два острова";
    scn.RaceOn[1] = scn.RaceOn[2] = true;
    TMapGrid& map = document->Map;
    map.NewMap(SmallMapWidth, SmallMapHeight, codes::Water, scn.mapSize());
    auto disc = [&map](int cx, int cy, int radius, std::uint16_t code) {
        for (int x = cx - radius; x <= cx + radius; ++x)
            for (int y = cy - radius; y <= cy + radius; ++y)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                    map.SetCell(x, y, code);
    };
    disc(12, 14, 9, codes::Land);
    disc(31, 10, 6, codes::Land);
    disc(9, 10, 3, codes::Forest);
    disc(15, 19, 3, codes::Desert);
    disc(31, 8, 2, codes::Mountains);
    for (int y = 8; y <= 24; ++y)
        map.SetCell(17, y, codes::River);
    for (int x = 6; x <= 20; ++x)
        map.SetCell(x, 15, codes::RoadBrush);
    const int cities[][2] = {{7, 14}, {12, 9}, {19, 12}, {29, 12}, {33, 9}};
    for (int i = 0; i < 5; ++i) {
        auto [x, y] = cities[i];
        map.SetCell(x, y, codes::City);
        EXPECT_EQ(document->Cities.AddCity(x, y, "Город " + std::to_string(i + 1),
                                           std::uint8_t(1 + i % 2), std::uint8_t(10 * (i + 1)), 0),
                  AddCityResult::Added);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(document->Armies.AddArmy(std::uint8_t(i % 5), std::uint8_t(1 + i % 2), 8 + i,
                                           16 + i % 3, std::uint16_t(10 * i),
                                           "Полк " + std::to_string(i + 1)),
                  AddArmyResult::Added);
    return document;
}

// The minimal shared data files with the small rule table, and mapkraft.ini naming the small
// scenario in the folder's "Scenario" folder, which is written too.
inline void writeSmallScenarioFolder(const TempFolder& folder) {
    writeMinimalDataFolder(folder);
    folder.write("Icons.how", formatTileRules(smallRuleTable()));
    folder.write("mapkraft.ini", std::string("[Scenarios]\r\nDir=\\Scenario\r\nScenario=") +
                                     SmallScenarioName + ".scn\r\n");
    std::filesystem::create_directories(folder.file("Scenario"));
    auto document = smallScenario(folder.file("Scenario"));
    Status saved = saveScenarioAfresh(*document, SmallScenarioName);
    ASSERT_TRUE(saved) << saved.message();
}

} // namespace terravik::test
