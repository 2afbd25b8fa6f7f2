#include "app/cli/MapGeneration.h"

// The generator lives in the core; until a build carries it, `generate` says so.
#if __has_include("core/editing/MapGenerator.h")
#include "core/editing/MapGenerator.h"
#include "core/editing/PopulateScenario.h"
#define TERRAVIK_HAS_MAP_GENERATOR 1
#endif

#include <algorithm>

namespace terravik::cli {

#ifdef TERRAVIK_HAS_MAP_GENERATOR

namespace {

// About one city for every 720 cells, as in the shipped samples, two armies a city, and a
// race for every three cities.
PopulationPlan planFor(PreviewSize size) {
    PopulationPlan plan;
    int area = size.width * size.height;
    plan.Cities = std::clamp(area / 720, 1, 60);
    plan.Armies = std::clamp(2 * plan.Cities, 1, 120);
    plan.Races = std::clamp(plan.Cities / 3, 1, 10);
    return plan;
}

} // namespace

Status generateScenario(Session& session, RandomSource& random) {
    PreviewSize size = session.Scn.mapSize();
    GenerateMap(session.Map, size, random);
    PopulateScenario(session, planFor(size), random);
    FinishMap(session.Map, size, session.TileRules, random);
    return {};
}

#else

Status generateScenario(Session&, RandomSource&) {
    return Error("генератор карт не входит в эту сборку terravik-cli");
}

#endif

} // namespace terravik::cli
