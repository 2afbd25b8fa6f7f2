#pragma once

#include "core/view/ViewState.h"

#include <cstdint>

namespace terravik {

// A view origin: the map cell in the view's top-left corner.
struct ViewOrigin {
    std::int32_t x = 1;
    std::int32_t y = 1;
    bool operator==(const ViewOrigin&) const = default;
};

// The map's size in cells, as the scenario gives it.
struct MapExtent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The largest origin on one axis, and so the scroll bar's maximum: a map no larger than the
// view keeps the origin at 1.
constexpr std::int32_t lastOrigin(std::int32_t mapSpan, std::int32_t viewSpan) {
    return mapSpan - viewSpan > 1 ? mapSpan - viewSpan : 1;
}

// Keeps an origin inside the map. The upper bound is applied first, so the lower bound wins
// when the map is smaller than the view.
ViewOrigin clampOrigin(ViewOrigin wanted, const ViewState& view, MapExtent map);

// True when a move event takes part in dragging the map with the right button.
bool dragQualifies(const ViewState& view, int x, int y, bool rightButtonHeld);

// One drag step: at most one cell on each axis, against the pointer's motion since the last
// move in the view, never leaving the map.
ViewOrigin dragStepOrigin(const ViewState& view, int x, int y, MapExtent map);

// The origin while the map is dragged with the middle button, `dx`, `dy` window pixels from
// where the drag began at `start`: the map follows the hand, by the nearest whole cells, never
// leaving the map.
ViewOrigin grabDragOrigin(const ViewState& view, ViewOrigin start, int dx, int dy, MapExtent map);

// The origin a minimap pixel asks for, before clamping: the clicked cell in the view's middle.
ViewOrigin minimapTarget(const ViewState& view, bool halfScale, int px, int py);

// The origin a big-map pixel (one pixel per cell) gives, already clamped into the map.
ViewOrigin bigMapOrigin(const ViewState& view, int px, int py, MapExtent map);

// The origin after the view changed its zoom or size from `before` to `after` that keeps the
// map cell under window pixel (x, y) under it, as far as the map's edges allow. A pixel
// outside the view holds the nearest cell of the view's edge.
ViewOrigin originKeepingCell(const ViewState& before, const ViewState& after, int x, int y,
                             MapExtent map);

} // namespace terravik
