#include "core/editing/Diversify.h"

#include <array>
#include <cstdint>

namespace terravik {

namespace {

struct VariantGroup {
    std::array<std::uint8_t, 6> codes{};
    int size = 0;
};

// The plain code first: it is what the brush paints.
constexpr std::array<VariantGroup, 6> VariantGroups = {{
    {{0, 67}, 2},                        // water
    {{1, 66}, 2},                        // land
    {{68, 69}, 2},                       // forest
    {{46, 47, 48}, 3},                   // desert
    {{85, 86, 87}, 3},                   // arctic
    {{104, 105, 106, 107, 108, 109}, 6}, // mountains
}};

constexpr std::array<std::int8_t, 256> groupOfCode() {
    std::array<std::int8_t, 256> groups{};
    groups.fill(-1);
    for (std::size_t g = 0; g < VariantGroups.size(); ++g)
        for (int i = 0; i < VariantGroups[g].size; ++i)
            groups[VariantGroups[g].codes[std::size_t(i)]] = static_cast<std::int8_t>(g);
    return groups;
}

constexpr std::array<std::int8_t, 256> GroupOfCode = groupOfCode();

} // namespace

void Diversify(TMapGrid& grid, PreviewSize mapSize, RandomSource& random,
               const ProgressReport& progress) {
    if (progress)
        progress(0);
    for (int x = 1; x <= mapSize.width; ++x) {
        if (progress)
            progress(x * 100 / mapSize.width);
        for (int y = 1; y <= mapSize.height; ++y) {
            // Outside the room there is nothing to vary, and no draw is spent on it.
            if (!TMapGrid::inRoom(x, y))
                continue;
            int group = GroupOfCode[grid.GetBase(x, y)];
            if (group < 0)
                continue;
            const VariantGroup& variants = VariantGroups[std::size_t(group)];
            grid.SetCell(x, y, variants.codes[std::size_t(random.below(variants.size))]);
        }
    }
}

} // namespace terravik
