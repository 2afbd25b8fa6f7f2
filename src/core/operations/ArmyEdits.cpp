/*
 * Edits army records in place in the session's table: a new army is completed right after the
 * table accepts it, the two steps find theirs through one shared lookup and change nothing when it
 * fails, and removal hands the id straight to the table.
 */
#include "core/operations/ArmyEdits.h"

#include "core/operations/ArmySteps.h"

namespace terravik {

AddArmyResult InsertArmy(Session& session, int x, int y, std::uint8_t unitType, std::uint8_t owner,
                         const std::string& name, std::uint8_t level) {
    const TUnitTypeRec& type = session.UnitTypes.at(unitType);
    TArmyTable& armies = session.Armies;
    AddArmyResult result = armies.AddArmy(unitType, owner, x, y, type.Stat16(), name);
    if (result != AddArmyResult::Added)
        return result;
    // The table counts from 1, so the army just added is the record at Count.
    TArmyRec& army = armies.at(armies.Count);
    army.setStat8(type.Stat8());
    army.setLevel(level);
    return result;
}

namespace {

// Gives null for id 0 without a search, and for an id that PosOfId answers with position 0.
TArmyRec* armyOfId(Session& session, std::int32_t id) {
    int position = id == 0 ? 0 : session.Armies.PosOfId(id);
    return position == 0 ? nullptr : &session.Armies.at(position);
}

} // namespace

bool StepArmyUnitType(Session& session, std::int32_t id, bool forward) {
    TArmyRec* army = armyOfId(session, id);
    if (!army)
        return false;
    army->setUnitType(std::uint8_t(forward ? stepForward(army->UnitType(), LastUnitType)
                                           : stepBack(army->UnitType(), LastUnitType)));
    session.Scn.Modified = true;
    return true;
}

bool StepArmyOwner(Session& session, std::int32_t id, bool forward) {
    TArmyRec* army = armyOfId(session, id);
    if (!army)
        return false;
    // Owner 10 steps forward to 0, and 0 steps back to 10.
    army->setOwner(std::uint8_t(forward ? stepForward(army->Owner(), LastRace)
                                        : stepBack(army->Owner(), LastRace)));
    return true;
}

void RemoveArmy(Session& session, std::int32_t id) {
    session.Armies.RemoveArmy(id);
    session.Scn.Modified = true;
}

} // namespace terravik
