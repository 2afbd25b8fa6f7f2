#include "core/scenario/MakeArmyName.h"

#include "core/scenario/PercentChance.h"

namespace terravik {

namespace {

// A book whose reachable parts are all empty (a file of zeros) would keep the passes going
// for ever; after this many the plain form is used.
constexpr int MaxPasses = 1000;

constexpr int PassChance = 25;
constexpr int SinglePartChance = 17;
constexpr int SinglePartGroups[] = {2, 1, 0, 3, 4, 5};

std::string unitNumberName(RandomSource& random) {
    return "Unit" + std::to_string(random.below(1000));
}

} // namespace

std::string MakeArmyName(const TNameParts& parts, RandomSource& random) {
    if (!parts.Loaded())
        return unitNumberName(random);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        std::string first;
        int secondGroup = -1; // none: the one-part form
        if (PercentChance(PassChance, random)) {
            first = parts.Pick(3, random);
            secondGroup = 0;
        } else if (PercentChance(PassChance, random)) {
            first = parts.Pick(4, random);
            secondGroup = 1;
        } else if (PercentChance(PassChance, random)) {
            first = parts.Pick(5, random);
            secondGroup = 2;
        } else if (PercentChance(PassChance, random)) {
            for (int group : SinglePartGroups) {
                if (PercentChance(SinglePartChance, random)) {
                    first = parts.Pick(group, random);
                    break;
                }
            }
        }
        if (first.empty())
            continue;
        if (secondGroup < 0)
            return first;
        return first + " " + parts.Pick(secondGroup, random);
    }
    return unitNumberName(random);
}

} // namespace terravik
