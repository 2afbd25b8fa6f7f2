#pragma once

#include "core/flows/UserPrompts.h"

#include <array>
#include <optional>
#include <string>

namespace terravik {

inline constexpr std::array<const char*, 6> BrushFillItems = {"Вода", "Земля",   "Пустыня",
                                                              "Леса", "Арктика", "Горы"};

// The brush dialog's contents: the brush size in cells and the terrain to paint with. The
// sizes are read afresh on every press, so they live here between openings.
struct BrushForm {
    std::string Xsize = "1";
    std::string Ysize = "1";
    int Choice = 0; // -1: none selected

    // OK: sizes larger than the view become the view's size; gives the brush-list entry to
    // select, or nothing when a size field holds no number (its error is shown).
    std::optional<int> BitBtn1Click(int viewCols, int viewRows, UserPrompts& prompts);
};

} // namespace terravik
