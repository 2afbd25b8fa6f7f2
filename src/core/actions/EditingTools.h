#pragma once

#include "core/actions/EditActions.h"
#include "core/actions/PaintStroke.h"
#include "core/common/Result.h"
#include "core/map/CellRect.h"
#include "core/tools/MapBlock.h"
#include "core/tools/Tool.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace terravik {

// What the view draws over the map for the tools, in map cells.
struct ToolOverlay {
    std::optional<CellRect> selection;
    bool selectionDragged = false;      // its size shows beside it while it is drawn or moved
    std::optional<CellRect> footprint;  // the cells a press would paint, under the pointer
    std::vector<CellRect> shape;        // what a rectangle or a line being drawn would paint
    const MapBlock* floating = nullptr; // a block following the pointer: pasted or moved
    MapCell floatingAt;                 // its top-left cell
};

// The tools of the view beside the brush, from the press to the release: a selection drawn,
// extended (Shift) or moved, the fill, the rectangles and the lines, a Shift+click's line from
// the last painted cell and a pasted block placed. Presses and moves come in map cells; each
// gesture ends at its release with one action of ToolActions, and meanwhile changes nothing.
// The brush's own presses stay PaintStroke's.
class EditingTools {
public:
    EditingTools(EditActions& actions, PaintStroke& stroke)
        : m_actions(actions), m_stroke(stroke) {}

    Tool tool() const { return m_tool; }
    // Another tool ends what the last one was doing, a paste among it.
    void choose(Tool tool);

    const std::optional<CellRect>& selection() const { return m_selection; }
    void selectAll();
    void clearSelection();
    void select(const CellRect& area);
    // After the map changed its size or was replaced: a selection keeps what lies on the map,
    // a paste the map cannot hold is given up.
    void keepInsideMap();

    // A block that follows the pointer, its top-left on the pointed cell, until a press places
    // it; `at` until the pointer moves.
    void beginPaste(MapBlock block, MapCell at);
    bool pasting() const { return m_pasting; }
    // Esc: a gesture or a paste given up, or else the selection cleared; false when there was
    // none of them.
    bool cancel();

    // A left press on a map cell; false when it is the brush's own, which paints as ever.
    bool press(MapCell cell, bool shift, const Brush& brush);
    // The pointer over the view, the button held or not; and off it, where it shows no
    // footprint.
    void moveTo(MapCell cell);
    void leave();
    // Between a press the tools took and its release.
    bool dragging() const { return m_drag.kind != Gesture::None; }
    // Ends the gesture with its action; a refusal says why and changes nothing. `clearGround`
    // is what a move leaves behind.
    Status release(const Brush& brush, std::uint8_t clearGround);

    ToolOverlay overlay(const Brush& brush) const;

private:
    enum class Gesture { None, Selecting, Moving, Placing, Filling, Shaping };
    struct Drag {
        Gesture kind = Gesture::None;
        MapCell anchor;
        MapCell current;
        CellRect extended; // the selection a Shift+drag extends
        bool shift = false;
        bool moved = false; // the pointer left the pressed cell
        Tool shape = Tool::Line;
    };

    CellRect map() const;
    MapCell clamped(MapCell cell) const;
    // Where a floating block's top-left cell goes, kept on the map.
    MapCell floatingCorner() const;
    Status finishShape(const Drag& drag, const Brush& brush);
    std::vector<CellRect> shapeStamps(const Drag& drag, const Brush& brush) const;

    EditActions& m_actions;
    PaintStroke& m_stroke;
    Tool m_tool = Tool::Brush;
    std::optional<CellRect> m_selection;
    Drag m_drag;
    std::optional<MapCell> m_pointer;
    std::optional<MapBlock> m_floating;
    bool m_pasting = false;
};

} // namespace terravik
