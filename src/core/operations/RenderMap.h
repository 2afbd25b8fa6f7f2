#pragma once

#include "core/editing/MapPasses.h"
#include "core/session/Session.h"

namespace terravik {

// Renders the scenario's map with the chosen passes over the chosen cells: the window's
// "Рендеринг", the render of the view after an edit, the command-line tool's render.
void RenderMap(Session& session, const MapPasses& passes);

} // namespace terravik
