/*
 * Turns each tool gesture or block command into one history step that edits the session and then
 * renders around what changed. Painting tools first convert the brush with stampBrushOf and return
 * its refusal before any step opens. Edits that can themselves refuse run inside the step and skip
 * the rendering when they fail.
 */
#include "core/actions/ToolActions.h"

#include "core/operations/BlockEdits.h"
#include "core/operations/ToolPainting.h"
#include "core/tools/CellShapes.h"

namespace terravik {

namespace {

Status paintStamps(EditActions& actions, StepKind kind, const std::vector<MapCell>& cells,
                   const StampBrush& brush) {
    StepScope step(actions.history(), kind);
    // The inner call paints first, and its result tells RenderAround where to work.
    RenderAround(actions.session(), PaintStamps(actions.session(), cells, brush));
    return {};
}

void clearAs(EditActions& actions, StepKind kind, const CellRect& area, std::uint8_t ground) {
    StepScope step(actions.history(), kind);
    ClearBlock(actions.session(), area, ground);
    RenderAround(actions.session(), area);
}

} // namespace

Status fillRegion(EditActions& actions, MapCell start, const Brush& brush) {
    auto stamp = stampBrushOf(brush);
    if (!stamp)
        return stamp.status();
    StepScope step(actions.history(), StepKind::Fill);
    RenderAround(actions.session(), FillRegion(actions.session(), start, stamp->code));
    return {};
}

Status paintRectangle(EditActions& actions, const CellRect& box, const Brush& brush, bool filled) {
    auto stamp = stampBrushOf(brush);
    if (!stamp)
        return stamp.status();
    if (!filled)
        return paintStamps(actions, StepKind::Rectangle, outlineCells(box), *stamp);
    // Both bounds are inclusive: columns 2 to 4 and rows 5 to 6 give six cells.
    std::vector<MapCell> cells;
    for (int x = box.left; x <= box.right; ++x)
        for (int y = box.top; y <= box.bottom; ++y)
            cells.push_back({x, y});
    // Each cell of the box is already listed, so the stamp is reduced to 1 and 1 instead of the
    // brush's own values, which would reach past the box.
    return paintStamps(actions, StepKind::Rectangle, cells, {stamp->code, 1, 1});
}

Status paintLine(EditActions& actions, MapCell from, MapCell to, const Brush& brush) {
    auto stamp = stampBrushOf(brush);
    if (!stamp)
        return stamp.status();
    return paintStamps(actions, StepKind::Line, lineCells(from, to, joinsSideBySide(*stamp)),
                       *stamp);
}

Status pasteBlock(EditActions& actions, const MapBlock& block, MapCell corner) {
    StepScope step(actions.history(), StepKind::PasteBlock);
    Status pasted = PasteBlock(actions.session(), block, corner);
    if (pasted)
        RenderSeams(actions.session(), block.placedAt(corner));
    return pasted;
}

void cutBlock(EditActions& actions, const CellRect& area, std::uint8_t ground) {
    clearAs(actions, StepKind::CutBlock, area, ground);
}

void clearBlock(EditActions& actions, const CellRect& area, std::uint8_t ground) {
    clearAs(actions, StepKind::ClearBlock, area, ground);
}

Status moveBlock(EditActions& actions, const CellRect& from, MapCell corner, std::uint8_t ground) {
    StepScope step(actions.history(), StepKind::MoveBlock);
    Session& session = actions.session();
    Status moved = MoveBlock(session, from, corner, ground);
    if (!moved)
        return moved;
    // The rectangles left behind are rendered around, while the destination, which has the size of
    // `from`, gets only its seams.
    for (const CellRect& left : cellsLeftBehind(from, corner))
        RenderAround(session, left);
    RenderSeams(session, CellRect::sized(corner, from.width(), from.height()));
    return {};
}

} // namespace terravik
