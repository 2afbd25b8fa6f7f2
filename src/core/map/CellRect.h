#pragma once

#include <algorithm>

namespace terravik {

// A map cell; columns and rows count from 1.
struct MapCell {
    int x = 0;
    int y = 0;
    bool operator==(const MapCell&) const = default;
};

// An inclusive box of map cells; empty when its right edge lies left of its left edge or its
// bottom above its top.
struct CellRect {
    int left = 1;
    int top = 1;
    int right = 0;
    int bottom = 0;

    // The box with two cells in opposite corners, in either order.
    static constexpr CellRect spanning(MapCell a, MapCell b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // The box of `width` × `height` cells with `corner` top left.
    static constexpr CellRect sized(MapCell corner, int width, int height) {
        return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
    }

    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr int width() const { return empty() ? 0 : right - left + 1; }
    constexpr int height() const { return empty() ? 0 : bottom - top + 1; }
    constexpr MapCell topLeft() const { return {left, top}; }
    constexpr bool contains(MapCell cell) const {
        return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
    }
    // The smallest box holding both; an empty box adds nothing.
    constexpr CellRect united(const CellRect& other) const {
        if (other.empty())
            return *this;
        if (empty())
            return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr CellRect intersected(const CellRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr CellRect grown(int cells) const {
        return {left - cells, top - cells, right + cells, bottom + cells};
    }
    constexpr CellRect moved(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr bool operator==(const CellRect&) const = default;
};

// Every cell of a map `width` × `height` cells large.
constexpr CellRect wholeMap(int width, int height) {
    return {1, 1, width, height};
}

// The cell nearest to `cell` inside a box that is not empty.
constexpr MapCell clampedInto(MapCell cell, const CellRect& box) {
    return {std::clamp(cell.x, box.left, box.right), std::clamp(cell.y, box.top, box.bottom)};
}

} // namespace terravik
