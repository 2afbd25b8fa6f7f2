/*
 * Decides whether one neighbour satisfies one number of a rule's pattern, with a separate
 * vocabulary for each pass. The same number changes meaning between them: 3 accepts anything for
 * rivers and roads but asks for forest in the terrain pass, where 9 accepts anything. The answers
 * depend on the arguments alone, which lets the river and road passes tabulate them once per
 * neighbour key.
 */
#include "core/editing/PatternValues.h"

#include "core/map/CellCodes.h"

namespace terravik {

bool terrainValueFits(std::uint16_t value, std::uint8_t b, std::uint8_t o) {
    switch (value) {
    case 9:
        return true;
    case 0:
        return codes::WaterClass.contains(b);
    case 10:
        return codes::NotWater.contains(b);
    case 66: // water, or a river that counts as water for the coast
        return codes::WaterClass.contains(b) || o != 0;
    // Stricter than 10, which ignores the river code: dry ground with a river fits 10 and 66 but
    // not 77.
    case 77:
        return codes::NotWater.contains(b) && o == 0;
    case 2:
        return codes::DesertClass.contains(b);
    case 12:
        return codes::NotDesert.contains(b);
    case 3:
        return codes::ForestClass.contains(b);
    case 13:
        return codes::NotForest.contains(b);
    case 4:
        return codes::ArcticClass.contains(b);
    case 14:
        return codes::NotArctic.contains(b);
    case 5:
        return codes::MountainClass.contains(b);
    case 15:
        return codes::NotMountain.contains(b);
    default:
        return false;
    }
}

bool riverValueFits(std::uint16_t value, std::uint8_t b, std::uint8_t o) {
    switch (value) {
    case 3:
        return true;
    case 0: // dry land without a river
        return o == 0 && codes::NotWater.contains(b);
    case 1:
        return o != 0;
    case 2:
        return codes::WaterClass.contains(b);
    default:
        return false;
    }
}

bool roadValueFits(std::uint16_t value, std::uint8_t d) {
    switch (value) {
    case 3:
        return true;
    case 0:
        return d == 0;
    case 1:
        return d != 0;
    default:
        return false;
    }
}

} // namespace terravik
