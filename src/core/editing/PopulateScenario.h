#pragma once

#include "core/app/RandomSource.h"
#include "core/app/Session.h"
#include "core/editing/RenderArea.h"

namespace terravik {

struct PopulationPlan {
    int Cities = 14;
    int Armies = 26;
    int Races = 5; // player races 1..10 that get a realm of cities
    // The first cities stand in this block, such as the cells a scenario shows when it opens;
    // fewer when it has too little open ground.
    RenderArea ShownAtStart{};
    int CitiesShownAtStart = 0;
};

// Settles a painted, not yet rendered map: cities on open ground (SetCell 103 and AddCity,
// named from the city-name book of their race), roads from each city to its nearest
// neighbour over land, and armies of mixed kinds beside the cities, ships on the water
// next to coastal ones. The realms of the races grow around one capital each.
void PopulateScenario(Session& session, const PopulationPlan& plan, RandomSource& random);

} // namespace terravik
