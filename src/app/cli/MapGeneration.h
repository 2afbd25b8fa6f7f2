#pragma once

#include "core/common/Result.h"
#include "core/session/Session.h"

namespace terravik::cli {

// Turns the open scenario, a new map of water of MapW × MapH cells, into a generated one:
// terrain, rivers, cities, roads and armies, rendered. Needs the session's shared data (tile
// rules, name books, unit types). An error when this build has no map generator.
Status generateScenario(Session& session, RandomSource& random);

} // namespace terravik::cli
