#pragma once

#include "core/actions/EditActions.h"
#include "core/common/InterfaceText.h"
#include "core/common/Result.h"
#include "core/flows/UserPrompts.h"
#include "core/map/RgbPicture.h"
#include "core/operations/ResizeMap.h"
#include "core/scenario/ScenarioDocument.h"

#include <optional>
#include <string>

namespace terravik {

inline constexpr char ResizeMapTitle[] = MARKED_TEXT("core", "Размер карты");

// Where the old map goes on the new one, as the nine anchor buttons read: row by row from the
// top left, so that anchor 4 is the middle and anchor 8 the bottom right.
inline constexpr int AnchorCount = 9;

struct MapOffset {
    int x = 0;
    int y = 0;
    bool operator==(const MapOffset&) const = default;
};

// The offset that puts a map of `before` at `anchor` of one of `after`: against its left (top)
// edge, in the middle, or against its right (bottom) edge. In the middle, the odd column or row
// of a growth or a crop falls on the right (bottom) side.
MapOffset anchorOffset(int anchor, PreviewSize before, PreviewSize after);

// The question before a resize removes cities and armies: how many and which, with their cells.
std::string dropQuestion(const RecordsOutside& outside);

// "Размер карты…": the new size, where the old map goes (an anchor, or offsets typed), the
// ground of the new cells, and what the result would look like. Made afresh for each opening,
// from the scenario as it is.
struct ResizeMapForm {
    std::string widthText;         // MapWidth, as typed
    std::string heightText;        // MapHeight
    std::string offsetXText = "0"; // OffsetX: the old cell (x, y) goes to (x + X, y + Y)
    std::string offsetYText = "0"; // OffsetY
    std::optional<int> anchor =
        0;           // the button of AnchorButtons that is down; none for typed offsets
    int filling = 0; // NewCells: an item of FillerItems, water first

    // The open scenario's size, the old map at the top left, water.
    explicit ResizeMapForm(const ScenarioState& scn);

    // An anchor pressed: the offsets follow it.
    void chooseAnchor(int chosen);
    // The size typed: the offsets follow the anchor that is down.
    void sizeTyped();
    // Offsets typed: the anchor whose place they are is down, none when they are no anchor's.
    void offsetsTyped();

    // The values as a resize, or why they are none.
    Result<MapResize> resize() const;
    // What the values would leave off the map, said under the picture: the counts, or why
    // the values cannot be taken.
    std::string outsideText(const ScenarioDocument& document) const;
    // The result in small, as large as fits into `box`, each pixel the preview colour of the
    // cell under it; the new cells paler, so that the old map's place shows. No pixels while
    // the values cannot be taken.
    RgbPicture resultPicture(const ScenarioDocument& document, PreviewSize box) const;

    // "Изменить": the values checked (a box says what is wrong), the question naming what the
    // new map leaves out, then the resize as one step. True when the dialog closes; a refusal
    // or No keeps it open with nothing changed.
    bool accept(EditActions& actions, UserPrompts& prompts) const;

private:
    PreviewSize m_before;
};

} // namespace terravik
