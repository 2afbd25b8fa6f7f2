#pragma once

#include "core/actions/EditActions.h"
#include "core/scenario/ArmyTable.h"

#include <cstdint>
#include <string>

namespace terravik {

// The army edits of the insertion and editing dialogs, each one step.

// "Вставить": an army of `unitType` for race `owner` on map cell (x, y), step "вставка
// войска"; marks the scenario modified when it was added. A refusal leaves no step.
AddArmyResult insertArmy(EditActions& actions, int x, int y, std::uint8_t unitType,
                         std::uint8_t owner, const std::string& name, std::uint8_t level);
// The next (or previous) unit type of army `id`, step "тип войска"; false when no army has
// that id.
bool stepArmyUnitType(EditActions& actions, std::int32_t id, bool forward);
// The next (or previous) owner of army `id`, step "владелец войска"; false when no army has
// that id.
bool stepArmyOwner(EditActions& actions, std::int32_t id, bool forward);
// "Удалить": army `id`, step "удаление войска".
void removeArmy(EditActions& actions, std::int32_t id);

} // namespace terravik
