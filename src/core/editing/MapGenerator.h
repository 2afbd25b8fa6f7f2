#pragma once

#include "core/app/RandomSource.h"
#include "core/editing/RenderArea.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

namespace terravik {

// Makes a whole map of `size` from chance: seas and land masses, mountains on the heights,
// arctic towards the top and bottom, deserts and forests by dryness, rivers running down
// from the heights to the sea. The map comes out painted with plain codes only; cities and
// roads go on before it is rendered (see PopulateScenario).
// Every cell of `openLand` not on the map's border comes out as land, desert or forest, and
// the land around it blends into the rest; an empty block leaves the map to chance alone.
void GenerateMap(TMapGrid& grid, PreviewSize size, RandomSource& random, RenderArea openLand = {});

// Renders the three layers over the whole map with `rules`, then diversifies it.
void FinishMap(TMapGrid& grid, PreviewSize size, const TileRuleTable& rules, RandomSource& random);

} // namespace terravik
