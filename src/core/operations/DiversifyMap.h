#pragma once

#include "core/editing/Diversify.h"
#include "core/session/Session.h"

namespace terravik {

// "Разнообразить" over the scenario's map with the session's random source, which the caller
// seeds: the window from the clock, the command-line tool from its --seed.
void DiversifyMap(
    Session& session, const ProgressReport& progress = [](int) {});

} // namespace terravik
