/*
 * Turns the typed brush sizes and the chosen terrain row into a brush-list entry, checking width
 * before height so that one press shows at most one error.
 */
#include "core/dialogs/BrushForm.h"

#include "core/text/WholeNumber.h"

namespace terravik {

namespace {

constexpr int MountainsItem = 5;
constexpr int MountainsBrushEntry = 6; // the brush list has the city between them

bool limitToView(std::string& field, int viewLast, UserPrompts& prompts) {
    auto size = parseWholeNumber(field);
    if (!size) {
        prompts.showError(size.message());
        return false;
    }
    // viewLast is one less than the size allowed: with 19, a typed 25 becomes "20", while 20 and
    // 19 keep their value.
    if (*size > viewLast)
        field = std::to_string(viewLast + 1);
    return true;
}

} // namespace

std::optional<int> BrushForm::accept(int viewCols, int viewRows, UserPrompts& prompts) {
    if (terrain < 0)
        terrain = 0;
    if (!limitToView(widthText, viewCols, prompts) || !limitToView(heightText, viewRows, prompts))
        return std::nullopt;
    return terrain == MountainsItem ? MountainsBrushEntry : terrain;
}

} // namespace terravik
