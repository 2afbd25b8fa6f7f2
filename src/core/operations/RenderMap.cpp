/*
 * Hands the session's map, tile rules and random source to RenderPasses.
 */
#include "core/operations/RenderMap.h"

namespace terravik {

void RenderMap(Session& session, const MapPasses& passes) {
    RenderPasses(session.Map, session.TileRules, session.Random, passes);
}

} // namespace terravik
