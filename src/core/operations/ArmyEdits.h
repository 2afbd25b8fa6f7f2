#pragma once

#include "core/scenario/ArmyTable.h"
#include "core/scenario/UnitTypes.h"
#include "core/session/Session.h"

#include <cstdint>
#include <string>

namespace terravik {

// The army edits of the insertion and editing dialogs.

// Adds an army of `unitType` for race `owner` on map cell (x, y), with the type's stats and
// the given name and level. The table is unchanged unless the result is Added.
AddArmyResult InsertArmy(Session& session, int x, int y, std::uint8_t unitType, std::uint8_t owner,
                         const std::string& name, std::uint8_t level);
// The next (or previous) unit type for army `id`, round the fifteen; marks the scenario
// modified. False when no army has that id.
bool StepArmyUnitType(Session& session, std::int32_t id, bool forward);
// The next (or previous) owner for army `id`, round the races. The Modified mark stays as it
// was: the next save still writes the change. False when no army has that id.
bool StepArmyOwner(Session& session, std::int32_t id, bool forward);
// Removes army `id` and marks the scenario modified.
void RemoveArmy(Session& session, std::int32_t id);

} // namespace terravik
