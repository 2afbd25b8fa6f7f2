#include "core/dialogs/NewScenarioForm.h"

#include "core/flows/SaveChangesOffer.h"
#include "core/map/MapGrid.h"
#include "core/text/WholeNumber.h"

namespace terravik {

namespace {

// The size read from a field, or nothing after the box that says why it is refused.
std::optional<int> readSize(const std::string& text, int limit, UserPrompts& prompts) {
    auto size = parseWholeNumber(text);
    if (!size) {
        prompts.showError(size.message());
        return std::nullopt;
    }
    if (*size > limit) {
        prompts.showError(interfaceText("core", MapTooLargeMessage));
        return std::nullopt;
    }
    // A map without columns or rows has nothing to show or save.
    if (*size < 1) {
        prompts.showError(interfaceText("core", MapTooSmallMessage));
        return std::nullopt;
    }
    return *size;
}

} // namespace

bool NewScenarioForm::create(Session& session, UserPrompts& prompts,
                             const std::function<Status()>& save) {
    auto width = readSize(widthText, GridColumns, prompts);
    if (!width)
        return false;
    auto height = readSize(heightText, GridRows, prompts);
    if (!height)
        return false;
    // A save that fails or is turned down keeps the dialog open: the changes are still
    // there to save, or to drop with No.
    if (!offerToSaveChanges(session, prompts, save))
        return false;
    ScenarioState& scn = session.Scn;
    scn.MapW = *width;
    scn.MapH = *height;
    scn.ScnName.clear();
    scn.CitiesFileName.clear();
    scn.MapFileName.clear();
    scn.ArmiesFileName.clear();
    session.NewFillCode = filling >= 0 && filling < int(FillerCodes.size())
                              ? FillerCodes[std::size_t(filling)]
                              : FillerCodes[0];
    scn.Modified = false;
    return true;
}

} // namespace terravik
