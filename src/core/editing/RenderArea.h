#pragma once

#include "core/map/MapGrid.h"
#include "core/view/ViewState.h"

namespace terravik {

// The block of cells a rendering pass visits, bounds inclusive. It may reach past the map: a
// small map leaves part of the view over the rest of the room.
struct RenderArea {
    int firstColumn = 1;
    int lastColumn = 0;
    int firstRow = 1;
    int lastRow = 0;

    bool empty() const { return lastColumn < firstColumn || lastRow < firstRow; }
    bool operator==(const RenderArea&) const = default;
};

// The cells in view: ViewCols and ViewRows count the cells beyond the first one.
RenderArea viewArea(const ViewState& view);
// Every cell of the map's X × Y block.
RenderArea wholeMapArea(const TMapGrid& grid);

} // namespace terravik
