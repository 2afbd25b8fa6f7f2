#pragma once

#include "core/scenario/ArmyRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace terravik {

inline constexpr int MaxArmies = 500;
inline constexpr int MaxArmyId = 3000;
inline constexpr int MaxArmiesPerCell = 30;
// The highest level the army dialogs set.
inline constexpr int LastArmyLevel = 12;
inline constexpr std::uint8_t NoUnitType = 100;

enum class AddArmyResult {
    Added,
    TableFull, // the table holds MaxArmies armies
    IdsUsedUp, // the next number would pass MaxArmyId
};

// The armies of the open scenario in table order; positions count from 1. Besides the records
// it keeps the position of every army number 1..3000, so an army found by number can be
// changed in place. Count is changed only by the operations below.
class TArmyTable {
public:
    std::int32_t Count = 0;

    const TArmyRec& at(int position) const { return m_recs[std::size_t(position - 1)]; }
    TArmyRec& at(int position) { return m_recs[std::size_t(position - 1)]; }

    void ClearArmies();
    // Appends a new army numbered LargestArmyId + 1, level 1, every other byte 0.
    AddArmyResult AddArmy(std::uint8_t unitType, std::uint8_t owner, std::int32_t x, std::int32_t y,
                          std::uint16_t stat16, std::string_view name);
    // Appends a copy of an army under the number AddArmy would give it, every other byte as it
    // is; refused as AddArmy refuses.
    AddArmyResult AddArmyRecord(const TArmyRec& army);
    // Removes the first army with that id; the others keep their order and ids.
    void RemoveArmy(std::int32_t id);
    void RebuildIdIndex();
    // Takes over records read from a file, ids 1..MaxArmyId, at most MaxArmies of them. Of
    // two records with one id the index keeps the later.
    void assign(const std::vector<TArmyRec>& armies);

    // The Id of the first army on the cell; 0 when none.
    std::int32_t ArmyAt(int x, int y) const;
    // The ids of the cell's armies in table order, as many as the list holds; gives how many
    // were written.
    int ArmiesAt(int x, int y, std::span<std::uint16_t> list) const;
    // The owner (race index) of the army with that id, the last if several; 0 when none.
    std::uint8_t OwnerOf(std::int32_t id) const;
    // The unit type of the first army with that id; 100 when none.
    std::uint8_t TypeOf(std::int32_t id) const;
    // The name of the first army with that id; empty when none.
    std::string NameOf(std::int32_t id) const;
    // The position of the army with that number; 0 when none.
    int PosOfId(std::int32_t id) const;
    std::uint16_t LargestArmyId() const;

private:
    int firstPositionOf(std::int32_t id) const;

    std::array<TArmyRec, MaxArmies> m_recs{};
    std::array<std::uint16_t, MaxArmyId + 1> m_idIndex{}; // entry 0 unused
};

} // namespace terravik
