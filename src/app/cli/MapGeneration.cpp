#include "app/cli/MapGeneration.h"

#include "core/editing/MapGenerator.h"
#include "core/editing/PopulateScenario.h"

#include <algorithm>

namespace terravik::cli {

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

} // namespace terravik::cli
