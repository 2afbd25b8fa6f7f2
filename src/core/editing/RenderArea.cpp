/*
 * Builds inclusive bounds without clipping them: ViewX 5 with ViewCols 10 gives columns 5..15.
 */
#include "core/editing/RenderArea.h"

namespace terravik {

RenderArea viewArea(const ViewState& view) {
    return {view.ViewX, view.ViewX + view.ViewCols, view.ViewY, view.ViewY + view.ViewRows};
}

RenderArea wholeMapArea(const TMapGrid& grid) {
    return {1, grid.X, 1, grid.Y};
}

} // namespace terravik
