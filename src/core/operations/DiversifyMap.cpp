/*
 * Runs Diversify over the scenario's map size with the session's random source.
 */
#include "core/operations/DiversifyMap.h"

namespace terravik {

void DiversifyMap(Session& session, const ProgressReport& progress) {
    Diversify(session.Map, session.Scn.mapSize(), session.Random, progress);
}

} // namespace terravik
