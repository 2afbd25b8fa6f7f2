#pragma once

#include <cstdint>

namespace terravik {

// When a neighbour fits one value of a rule's pattern, per pass. b is the neighbour's ground
// code, o its river code, d its road value. Values a pass does not know never fit.
bool terrainValueFits(std::uint16_t value, std::uint8_t b, std::uint8_t o);
bool riverValueFits(std::uint16_t value, std::uint8_t b, std::uint8_t o);
bool roadValueFits(std::uint16_t value, std::uint8_t d);

} // namespace terravik
