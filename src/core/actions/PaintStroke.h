#pragma once

#include "core/actions/EditActions.h"
#include "core/history/EditHistory.h"
#include "core/map/CellRect.h"
#include "core/operations/PaintCells.h"

#include <optional>

namespace terravik {

// One stroke of the brush on the view, as one step "рисование": the press, the cells painted
// along the drag and the rendering at the release. The window keeps one and hands it every
// press, move and release on the view; a move or a release that paints or renders with no
// stroke begun (the press fell outside the view, or opened a dialog) begins one itself.
class PaintStroke {
public:
    explicit PaintStroke(EditActions& actions) : m_actions(actions) {}

    // The left press at window pixel (x, y). A press that opens a dialog ends the stroke
    // there: the dialog's actions make their own steps.
    PressResult press(PaintFeedback& feedback, const Brush& brush, int x, int y, bool leftHeld);
    // A move with the button held: one cell more.
    void drag(PaintFeedback& feedback, const Brush& brush, int x, int y, bool leftHeld);
    // Renders the cells in view after an accepted press and ends the stroke; true when the
    // view needs redrawing.
    bool release();
    // Between a press that painted and its release; undo and redo wait for the release.
    bool open() const { return m_step && m_step->open(); }
    // The map cell the brush last painted, by a press or a drag (or a line's end), where a
    // Shift+click's line starts; none before the first.
    std::optional<MapCell> lastPainted() const { return m_lastPainted; }
    void continueFrom(MapCell cell) { m_lastPainted = cell; }

private:
    void beginIfClosed();

    EditActions& m_actions;
    std::optional<StepScope> m_step;
    std::optional<MapCell> m_lastPainted;
};

} // namespace terravik
