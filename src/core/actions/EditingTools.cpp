/*
 * Turns presses, moves and releases on map cells into editing actions. `press` picks a gesture and
 * keeps it in m_drag, `moveTo` updates it, and `release` takes it out and runs at most one action.
 * m_floating serves both a moved selection and a paste; m_pasting marks the paste, which outlasts
 * a single gesture until it is placed or given up. `overlay` reads the same state and gets a
 * block's place from the same floatingCorner as `release`, so a block lands where it was shown.
 */
#include "core/actions/EditingTools.h"

#include "core/actions/ToolActions.h"
#include "core/operations/ToolPainting.h"
#include "core/tools/CellShapes.h"

#include <algorithm>
#include <utility>

namespace terravik {

namespace {

// The block a brush paints with a press: one cell for a city, an army, a river or a road.
StampBrush stampOrCell(const Brush& brush) {
    auto stamp = stampBrushOf(brush);
    return stamp ? *stamp : StampBrush{};
}

} // namespace

CellRect EditingTools::map() const {
    return mapCells(m_actions.session());
}

MapCell EditingTools::clamped(MapCell cell) const {
    CellRect cells = map();
    // An empty map has no cell to clamp into, so the cell comes back unchanged.
    return cells.empty() ? cell : clampedInto(cell, cells);
}

// The selection is kept, so it can be drawn with one tool and still be there under another.
void EditingTools::choose(Tool tool) {
    m_tool = tool;
    m_drag = {};
    m_floating.reset();
    m_pasting = false;
}

void EditingTools::selectAll() {
    m_drag = {};
    if (!map().empty())
        m_selection = map();
}

void EditingTools::clearSelection() {
    m_selection.reset();
}

void EditingTools::select(const CellRect& area) {
    CellRect kept = area.intersected(map());
    if (kept.empty())
        m_selection.reset();
    else
        m_selection = kept;
}

void EditingTools::keepInsideMap() {
    if (m_selection)
        select(*m_selection);
    // Only the size counts here: a block exactly as large as the map still fits, and
    // floatingCorner keeps its place on the map.
    const CellRect cells = map();
    if (m_floating && (m_floating->width > cells.width() || m_floating->height > cells.height()))
        cancel();
}

void EditingTools::beginPaste(MapBlock block, MapCell at) {
    m_drag = {};
    m_floating = std::move(block);
    m_pasting = true;
    m_pointer = at;
}

// Gives up one thing a call, the innermost first. During the press that places a paste, the first
// call ends the press and the second drops the block.
bool EditingTools::cancel() {
    if (dragging()) {
        // Only a move's block belongs to the gesture; a pasted one stays afloat for the next
        // press.
        if (m_drag.kind == Gesture::Moving)
            m_floating.reset();
        m_drag = {};
        return true;
    }
    if (m_pasting) {
        m_pasting = false;
        m_floating.reset();
        return true;
    }
    if (m_selection) {
        m_selection.reset();
        return true;
    }
    return false;
}

bool EditingTools::press(MapCell cell, bool shift, const Brush& brush) {
    // The pointer keeps the cell as given, while the gesture works with the clamped one.
    m_pointer = cell;
    cell = clamped(cell);
    Drag drag;
    drag.anchor = cell;
    drag.current = cell;
    drag.shift = shift;
    if (m_pasting) {
        drag.kind = Gesture::Placing;
    } else {
        switch (m_tool) {
        case Tool::Brush:
            // Shift+click: a line from where the brush last painted.
            if (!shift || !m_stroke.lastPainted() || brush.armyMode)
                return false;
            drag.kind = Gesture::Shaping;
            // The map may have shrunk since the brush last painted, so the old cell is clamped
            // again.
            drag.anchor = clamped(*m_stroke.lastPainted());
            drag.shape = Tool::Line;
            break;
        case Tool::Select:
            // A press inside the selection picks it up, and Shift there extends it instead. The
            // block is a copy, and the map keeps its cells until the release.
            if (!shift && m_selection && m_selection->contains(cell)) {
                drag.kind = Gesture::Moving;
                m_floating = copyBlock(m_actions.session(), *m_selection, true);
            } else {
                drag.kind = Gesture::Selecting;
                if (shift && m_selection)
                    drag.extended = *m_selection;
                // A Shift+press shows at once: a selection from (2, 2) to (4, 4) pressed at (6, 3)
                // grows to (2, 2) to (6, 4). A plain press leaves the old selection until the
                // pointer moves.
                if (shift)
                    m_selection = CellRect::spanning(cell, cell).united(drag.extended);
            }
            break;
        case Tool::Fill:
            drag.kind = Gesture::Filling;
            break;
        case Tool::Rectangle:
        case Tool::FilledRectangle:
        case Tool::Line:
            drag.kind = Gesture::Shaping;
            drag.shape = m_tool;
            break;
        }
    }
    m_drag = drag;
    return true;
}

void EditingTools::moveTo(MapCell cell) {
    m_pointer = cell;
    cell = clamped(cell);
    if (!dragging())
        return;
    m_drag.current = cell;
    // Once set it stays set, so going out and back to the pressed cell still counts as a drag and
    // can select that single cell.
    m_drag.moved |= cell != m_drag.anchor;
    if (m_drag.kind == Gesture::Selecting && (m_drag.moved || m_drag.shift))
        m_selection = CellRect::spanning(m_drag.anchor, cell).united(m_drag.extended);
}

void EditingTools::leave() {
    // A block or a gesture goes on following where the pointer was last.
    if (!dragging() && !m_pasting)
        m_pointer.reset();
}

MapCell EditingTools::floatingCorner() const {
    if (!m_floating)
        return {};
    MapCell corner = m_pointer.value_or(MapCell{1, 1});
    // A moved block keeps the offset at which it was grabbed: with its left at 5, pressed at 6 and
    // now pointed at 9, it goes to 5 + 9 - 6 = 8.
    if (m_drag.kind == Gesture::Moving && m_selection)
        corner = {m_selection->left + m_drag.current.x - m_drag.anchor.x,
                  m_selection->top + m_drag.current.y - m_drag.anchor.y};
    const CellRect cells = map();
    // On columns 1 to 20 a block 4 wide may start no further than 17. For a block wider than the
    // map, `max` keeps the upper bound from falling below the lower one, which `clamp` requires.
    const int lastX = std::max(cells.left, cells.right - m_floating->width + 1);
    const int lastY = std::max(cells.top, cells.bottom - m_floating->height + 1);
    return {std::clamp(corner.x, cells.left, lastX), std::clamp(corner.y, cells.top, lastY)};
}

Status EditingTools::release(const Brush& brush, std::uint8_t clearGround) {
    // Must come before the exchange below: floatingCorner reads m_drag, and with the drag already
    // emptied a moved block would land by the pointer instead of by its offset.
    const MapCell corner = floatingCorner();
    const Drag drag = std::exchange(m_drag, {});
    switch (drag.kind) {
    case Gesture::None:
        return {};
    case Gesture::Selecting:
        // A click without Shift clears the selection; a drag or a Shift+click leaves it drawn.
        if (!drag.moved && !drag.shift)
            m_selection.reset();
        return {};
    case Gesture::Moving: {
        const CellRect from = *m_selection;
        m_floating.reset();
        // Dropped where it was picked up: no action runs, so the history gets no step.
        if (corner == from.topLeft())
            return {};
        Status moved = moveBlock(m_actions, from, corner, clearGround);
        // The selection follows the block only when the move succeeded; after a refusal it stays
        // on the cells that did not move.
        if (moved)
            m_selection = CellRect::sized(corner, from.width(), from.height());
        return moved;
    }
    case Gesture::Placing: {
        // A refused paste returns with the block still afloat, so another press can try another
        // place.
        Status pasted = pasteBlock(m_actions, *m_floating, corner);
        if (!pasted)
            return pasted;
        // The placed block stays selected, to be moved on or copied again.
        m_selection = m_floating->placedAt(corner);
        m_floating.reset();
        m_pasting = false;
        return pasted;
    }
    case Gesture::Filling:
        // The fill starts from the pressed cell, wherever the button was released.
        return fillRegion(m_actions, drag.anchor, brush);
    case Gesture::Shaping:
        return finishShape(drag, brush);
    }
    return {};
}

Status EditingTools::finishShape(const Drag& drag, const Brush& brush) {
    const CellRect box = CellRect::spanning(drag.anchor, drag.current);
    switch (drag.shape) {
    case Tool::Rectangle:
        return paintRectangle(m_actions, box, brush, false);
    case Tool::FilledRectangle:
        return paintRectangle(m_actions, box, brush, true);
    default: {
        Status painted = paintLine(m_actions, drag.anchor, drag.current, brush);
        // The brush's last painted cell becomes the line's end, so the next Shift+click goes on
        // from there and lines can be chained.
        if (painted)
            m_stroke.continueFrom(drag.current);
        return painted;
    }
    }
}

// Gives the blocks to draw for an unfinished shape, each cut to the map: a stamp 3 wide at column
// 19 of 20 covers only 19 and 20. A filled rectangle is one block rather than many stamps.
std::vector<CellRect> EditingTools::shapeStamps(const Drag& drag, const Brush& brush) const {
    const CellRect cells = map();
    const StampBrush stamp = stampOrCell(brush);
    std::vector<CellRect> stamps;
    auto stampAt = [&](MapCell cell) {
        CellRect one = CellRect::sized(cell, stamp.width, stamp.height).intersected(cells);
        if (!one.empty())
            stamps.push_back(one);
    };
    switch (drag.shape) {
    case Tool::FilledRectangle:
        stamps.push_back(CellRect::spanning(drag.anchor, drag.current).intersected(cells));
        break;
    case Tool::Rectangle:
        for (MapCell cell : outlineCells(CellRect::spanning(drag.anchor, drag.current)))
            stampAt(cell);
        break;
    default:
        for (MapCell cell : lineCells(drag.anchor, drag.current, joinsSideBySide(stamp)))
            stampAt(cell);
        break;
    }
    return stamps;
}

ToolOverlay EditingTools::overlay(const Brush& brush) const {
    ToolOverlay overlay;
    overlay.selection = m_selection;
    overlay.selectionDragged =
        (m_drag.kind == Gesture::Selecting && m_drag.moved) || m_drag.kind == Gesture::Moving;
    if (m_floating) {
        // Points into this object's own block, so the overlay must not be used after the block is
        // placed, replaced or given up.
        overlay.floating = &*m_floating;
        overlay.floatingAt = floatingCorner();
    }
    if (m_drag.kind == Gesture::Shaping)
        overlay.shape = shapeStamps(m_drag, brush);
    if (dragging() || m_pasting || !m_pointer || m_tool == Tool::Select)
        return overlay;
    // Under the pointer: the cells a press would paint, one for a tool that takes a cell.
    const bool byTheBrush =
        m_tool == Tool::Brush || m_tool == Tool::Rectangle || m_tool == Tool::Line;
    const StampBrush stamp = byTheBrush && !brush.armyMode ? stampOrCell(brush) : StampBrush{};
    CellRect footprint = CellRect::sized(*m_pointer, stamp.width, stamp.height);
    if (!footprint.empty())
        overlay.footprint = footprint;
    return overlay;
}

} // namespace terravik
