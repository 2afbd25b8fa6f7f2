#include "DataWriters.h"
#include "GeneratedData.h"
#include "RenderedMap.h"
#include "core/flows/ScenarioFlows.h"
#include "core/flows/Startup.h"
#include "core/map/CellCodes.h"
#include "core/session/Session.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik::datagen::tests {
namespace {

// The configured sample opens at start-up with a real map: every terrain, rivers, roads,
// a dozen cities of several races and two dozen armies of mixed kinds, and no seams.
TEST(SampleScenario, OpensAtStartWithAFullMap) {
    auto session = std::make_unique<Session>();
    Status started = runCoreStartup(*session, GeneratedData::instance().folder(), 800);
    ASSERT_TRUE(started.ok()) << (started.ok() ? "" : started.message());
    const TMapGrid& map = session->Map;
    EXPECT_EQ(session->Scn.ScnName, "islands.scn");
    ASSERT_GT(map.X, 50);

    std::set<int> classes;
    int rivers = 0, roads = 0;
    const CodeSet* all[] = {&codes::WaterClass,  &codes::LandClass,   &codes::DesertClass,
                            &codes::ForestClass, &codes::ArcticClass, &codes::MountainClass};
    for (int x = 1; x <= map.X; ++x)
        for (int y = 1; y <= map.Y; ++y) {
            for (int c = 0; c < 6; ++c)
                if (all[c]->contains(map.GetBase(x, y)))
                    classes.insert(c);
            rivers += map.GetOverlay(x, y) != 0;
            roads += map.GetRoad(x, y) != 0;
        }
    EXPECT_EQ(classes.size(), 6u);
    EXPECT_GT(rivers, 10);
    EXPECT_GT(roads, 10);

    ASSERT_GE(session->Cities.Count, 12);
    std::set<int> owners;
    for (int p = 1; p <= session->Cities.Count; ++p) {
        const TCityRec& city = session->Cities.at(p);
        owners.insert(city.Owner);
        EXPECT_EQ(map.GetBase(city.X, city.Y), codes::City);
    }
    EXPECT_GE(owners.size(), 3u);
    ASSERT_GE(session->Armies.Count, 24);
    std::set<int> kinds;
    for (int p = 1; p <= session->Armies.Count; ++p) {
        const TArmyRec& army = session->Armies.at(p);
        kinds.insert(army.UnitType());
        bool naval = army.UnitType() >= 6 && army.UnitType() <= 12;
        EXPECT_EQ(codes::WaterClass.contains(map.GetBase(army.X(), army.Y())), naval)
            << army.Name();
    }
    EXPECT_GE(kinds.size(), 8u);

    auto seams = RenderedMap(map).seams(5);
    EXPECT_LT(seams.size(), 5u) << (seams.empty() ? "" : seams.front());
}

// Either sample, opened as the editor opens it, shows mostly land and two cities or more in
// its first view of 19 × 16 cells.
TEST(SampleScenario, EachOpensOnLandWithCitiesInView) {
    for (const char* name : {"islands.scn", "continent.scn"}) {
        SCOPED_TRACE(name);
        auto session = std::make_unique<Session>();
        ASSERT_TRUE(runCoreStartup(*session, GeneratedData::instance().folder(), 800).ok());
        session->Scn.ScnName = name;
        Status opened = loadConfiguredScenario(*session);
        ASSERT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.message());
        int land = 0, cities = 0;
        for (int x = 1; x <= 19; ++x)
            for (int y = 1; y <= 16; ++y)
                land += session->Map.GetBase(x, y) != codes::Water;
        for (int p = 1; p <= session->Cities.Count; ++p)
            cities += session->Cities.at(p).X <= 19 && session->Cities.at(p).Y <= 16;
        EXPECT_GT(land * 2, 19 * 16);
        EXPECT_GE(cities, 2);
    }
}

// A sample whose first view cannot show land and cities stops the generator, named.
TEST(SampleScenario, OneThatCannotFillItsOpeningViewIsRefusedByName) {
    test::TempFolder scratch;
    // The shared files a sample is made with, from the data set the build wrote.
    for (const char* name : {"citnames.dat", "rnames.dat", "armies.dat", "Icons.how"})
        std::filesystem::copy_file(GeneratedData::instance().folder() / name, scratch.file(name));
    const SampleScenario tiny{"tiny", 8, 6, {2, 2, 1}, 1, "мала"};
    Status written = writeSampleScenario(scratch.path(), tiny);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("\"tiny\""), std::string::npos) << written.message();
    EXPECT_FALSE(std::filesystem::exists(scratch.file("Scenario/tiny.scn")));
}

} // namespace
} // namespace terravik::datagen::tests
