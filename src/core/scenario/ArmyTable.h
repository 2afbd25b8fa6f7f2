#pragma once

#include <cstdint>

namespace terravik {

inline constexpr int MaxArmies = 500;

// The armies of the open scenario in table order.
class TArmyTable {
  public:
    std::int32_t Count = 0;

    void ClearArmies() { Count = 0; }
    // The Id of the first army on the cell; 0 when none.
    std::int32_t ArmyAt(int, int) const { return 0; }
    // The unit type of the first army with that id; 100 when none.
    std::uint8_t TypeOf(std::int32_t) const { return 100; }
    // The owner (race index) of the army with that id; 0 when none.
    std::uint8_t OwnerOf(std::int32_t) const { return 0; }
};

} // namespace terravik
