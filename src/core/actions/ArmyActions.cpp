/*
 * Wraps each army operation in a StepScope that is opened before the session changes and closes on
 * return, so the history sees the whole edit as one step. The operations do the work and their
 * results pass through unchanged.
 */
#include "core/actions/ArmyActions.h"

#include "core/operations/ArmyEdits.h"

namespace terravik {

AddArmyResult insertArmy(EditActions& actions, int x, int y, std::uint8_t unitType,
                         std::uint8_t owner, const std::string& name, std::uint8_t level) {
    StepScope step(actions.history(), StepKind::InsertArmy);
    AddArmyResult result = InsertArmy(actions.session(), x, y, unitType, owner, name, level);
    // Any other result leaves the flag as it was, so a refused insertion does not mark the
    // scenario modified.
    if (result == AddArmyResult::Added)
        actions.session().Scn.Modified = true;
    return result;
}

bool stepArmyUnitType(EditActions& actions, std::int32_t id, bool forward) {
    StepScope step(actions.history(), StepKind::ArmyUnitType);
    return StepArmyUnitType(actions.session(), id, forward);
}

bool stepArmyOwner(EditActions& actions, std::int32_t id, bool forward) {
    StepScope step(actions.history(), StepKind::ArmyOwner);
    return StepArmyOwner(actions.session(), id, forward);
}

void removeArmy(EditActions& actions, std::int32_t id) {
    StepScope step(actions.history(), StepKind::RemoveArmy);
    RemoveArmy(actions.session(), id);
}

} // namespace terravik
