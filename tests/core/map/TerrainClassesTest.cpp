#include "core/map/CellCodes.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

// The codes where one class of the tile catalogue (docs/tile-catalogue.md) ends and another
// begins, each with the class the catalogue gives it.
TEST(TerrainClasses, TheBoundaryCodesAreInTheCataloguesClasses) {
    enum Class { Water, Land, Desert, Forest, Arctic, Mountains, River, None };
    const std::pair<int, Class> boundaries[] = {
        {0, Water},    {1, Land},        {2, Water},       {45, Water},      {46, Desert},
        {57, Desert},  {58, Water},      {59, Water},      {60, Desert},     {65, Desert},
        {66, Land},    {67, Water},      {68, Forest},     {84, Forest},     {85, Arctic},
        {102, Arctic}, {103, Land},      {104, Mountains}, {109, Mountains}, {110, River},
        {158, River},  {159, Mountains}, {173, Mountains}, {174, Mountains}, {175, None},
        {179, None},
    };
    const std::pair<Class, CodeSet> classes[] = {
        {Water, codes::WaterClass},   {Land, codes::LandClass},
        {Desert, codes::DesertClass}, {Forest, codes::ForestClass},
        {Arctic, codes::ArcticClass}, {Mountains, codes::MountainClass},
    };
    for (auto [code, expected] : boundaries) {
        SCOPED_TRACE(code);
        for (auto [kind, set] : classes)
            EXPECT_EQ(set.contains(code), kind == expected) << "class " << kind;
        EXPECT_EQ(code >= codes::FirstRiverCode && code <= codes::LastRiverCode, expected == River);
        // A code of no class is in no class's negation either.
        EXPECT_EQ(codes::NotWater.contains(code), expected != Water && expected != None);
    }
}

} // namespace
} // namespace terravik
