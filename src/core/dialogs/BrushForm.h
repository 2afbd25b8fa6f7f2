#pragma once

#include "core/common/InterfaceText.h"
#include "core/flows/UserPrompts.h"

#include <array>
#include <optional>
#include <string>

namespace terravik {

inline constexpr std::array<const char*, 6> BrushFillItems = {
    MARKED_TEXT("core", "Вода"), MARKED_TEXT("core", "Земля"),   MARKED_TEXT("core", "Пустыня"),
    MARKED_TEXT("core", "Леса"), MARKED_TEXT("core", "Арктика"), MARKED_TEXT("core", "Горы")};

// The brush dialog's contents: the brush size in cells and the terrain to paint with. The
// sizes are read afresh on every press, so they live here between openings.
struct BrushForm {
    std::string widthText = "1";  // Xsize, as typed
    std::string heightText = "1"; // Ysize
    int terrain = 0;              // the row of Fill; -1: none selected

    // OK (BitBtn1): sizes larger than the view become the view's size; gives the brush-list entry
    // to select, or nothing when a size field holds no number (its error is shown).
    std::optional<int> accept(int viewCols, int viewRows, UserPrompts& prompts);
};

} // namespace terravik
