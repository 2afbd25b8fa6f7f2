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
    if (*size > viewLast)
        field = std::to_string(viewLast + 1);
    return true;
}

} // namespace

std::optional<int> BrushForm::BitBtn1Click(int viewCols, int viewRows, UserPrompts& prompts) {
    if (Choice < 0)
        Choice = 0;
    if (!limitToView(Xsize, viewCols, prompts) || !limitToView(Ysize, viewRows, prompts))
        return std::nullopt;
    return Choice == MountainsItem ? MountainsBrushEntry : Choice;
}

} // namespace terravik
