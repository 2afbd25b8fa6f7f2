/*
 * Keeps the armies packed at positions 1..Count, with m_idIndex giving the position for an army
 * number. Adding an army sets one index entry, while removal and assign rebuild the whole index
 * because positions change. PosOfId answers from the index; the other lookups scan the records.
 * Code that changes an id or the order through at() has to call RebuildIdIndex afterwards, or
 * PosOfId answers from old positions.
 */
#include "core/scenario/ArmyTable.h"

#include <algorithm>

namespace terravik {

namespace {

// Guards each use of an id as a subscript of m_idIndex, whose last entry is MaxArmyId.
bool isArmyNumber(std::int32_t id) {
    return id >= 1 && id <= MaxArmyId;
}

} // namespace

void TArmyTable::ClearArmies() {
    // The old records stay in the array; Count alone decides which ones are live.
    Count = 0;
    m_idIndex.fill(0);
}

AddArmyResult TArmyTable::AddArmy(std::uint8_t unitType, std::uint8_t owner, std::int32_t x,
                                  std::int32_t y, std::uint16_t stat16, std::string_view name) {
    TArmyRec army;
    army.setName(name);
    army.setOwner(owner);
    army.setStat16(stat16);
    army.setUnitType(unitType);
    army.setX(x);
    army.setY(y);
    army.setLevel(1);
    // The id is still 0 here; AddArmyRecord assigns the real one.
    return AddArmyRecord(army);
}

AddArmyResult TArmyTable::AddArmyRecord(const TArmyRec& army) {
    if (Count >= MaxArmies)
        return AddArmyResult::TableFull;
    // Gaps are not reused: ids 1, 2 and 7 give 8. Once an army holds 3000, adding is refused even
    // if lower numbers are free.
    std::int32_t id = std::int32_t(LargestArmyId()) + 1;
    if (!isArmyNumber(id))
        return AddArmyResult::IdsUsedUp;
    // Count grows first so that at(Count) is the new slot. The id is set after the copy, which
    // would otherwise overwrite it with the source's number.
    ++Count;
    at(Count) = army;
    at(Count).setId(id);
    m_idIndex[std::size_t(id)] = static_cast<std::uint16_t>(Count);
    return AddArmyResult::Added;
}

void TArmyTable::RemoveArmy(std::int32_t id) {
    int p = firstPositionOf(id);
    if (p == 0)
        return;
    // Position p is also the zero-based index of the army after it, so this moves the rest down by
    // one. Copying forward over the overlap is valid because the destination starts before the
    // source.
    std::copy(m_recs.begin() + p, m_recs.begin() + Count, m_recs.begin() + (p - 1));
    --Count;
    RebuildIdIndex();
}

void TArmyTable::RebuildIdIndex() {
    m_idIndex.fill(0);
    // Ascending order lets the later of two equal ids win. Ids outside the index range get no
    // entry but stay in the table.
    for (int p = 1; p <= Count; ++p)
        if (std::int32_t id = at(p).Id(); isArmyNumber(id))
            m_idIndex[std::size_t(id)] = static_cast<std::uint16_t>(p);
}

void TArmyTable::assign(const std::vector<TArmyRec>& armies) {
    Count = static_cast<std::int32_t>(std::min<std::size_t>(armies.size(), MaxArmies));
    std::copy(armies.begin(), armies.begin() + Count, m_recs.begin());
    RebuildIdIndex();
}

int TArmyTable::firstPositionOf(std::int32_t id) const {
    for (int p = 1; p <= Count; ++p)
        if (at(p).Id() == id)
            return p;
    return 0;
}

std::int32_t TArmyTable::ArmyAt(int x, int y) const {
    for (int p = 1; p <= Count; ++p)
        if (at(p).X() == x && at(p).Y() == y)
            return at(p).Id();
    return 0;
}

int TArmyTable::ArmiesAt(int x, int y, std::span<std::uint16_t> list) const {
    std::size_t found = 0;
    // The size test comes before each write, so a full or empty list is not overrun.
    for (int p = 1; p <= Count && found < list.size(); ++p)
        if (at(p).X() == x && at(p).Y() == y)
            list[found++] = static_cast<std::uint16_t>(at(p).Id());
    return static_cast<int>(found);
}

std::uint8_t TArmyTable::OwnerOf(std::int32_t id) const {
    std::uint8_t owner = 0;
    // There is no early exit, so the last match wins, as in the index, while TypeOf and NameOf
    // take the first.
    for (int p = 1; p <= Count; ++p)
        if (at(p).Id() == id)
            owner = at(p).Owner();
    return owner;
}

std::uint8_t TArmyTable::TypeOf(std::int32_t id) const {
    int p = firstPositionOf(id);
    return p == 0 ? NoUnitType : at(p).UnitType();
}

std::string TArmyTable::NameOf(std::int32_t id) const {
    int p = firstPositionOf(id);
    return p == 0 ? std::string() : at(p).Name();
}

int TArmyTable::PosOfId(std::int32_t id) const {
    return isArmyNumber(id) ? m_idIndex[std::size_t(id)] : 0;
}

std::uint16_t TArmyTable::LargestArmyId() const {
    // Starting at 0 makes the first army of an empty table number 1.
    std::int32_t largest = 0;
    for (int p = 1; p <= Count; ++p)
        largest = std::max(largest, at(p).Id());
    return static_cast<std::uint16_t>(largest);
}

} // namespace terravik
