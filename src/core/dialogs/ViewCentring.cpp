/*
 * Computes a view origin around a cell, then corrects it at the map's edges.
 */
#include "core/dialogs/ViewCentring.h"

namespace terravik {

ViewOrigin centredViewOrigin(const ViewState& view, const ScenarioState& scn, int x, int y) {
    ViewOrigin origin{x - view.ViewCols / 2, y - view.ViewRows / 2};
    if (origin.x + view.ViewCols > scn.MapW)
        origin.x = scn.MapW - view.ViewCols - 1;
    if (origin.y + view.ViewRows > scn.MapH)
        origin.y = scn.MapH - view.ViewRows - 1;
    // The lower limit comes last, so a view larger than the map starts at 1.
    if (origin.x < 1)
        origin.x = 1;
    if (origin.y < 1)
        origin.y = 1;
    return origin;
}

} // namespace terravik
