// Icons.how: any text gives 319 rules or an error; the rules write back to themselves, and
// the terrain, river and road passes cope with whatever tiles and patterns they hold.
#include "FuzzInput.h"
#include "core/common/RandomSource.h"
#include "core/editing/RenderArea.h"
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "core/rules/TileRules.h"

#include <memory>

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto rules = parseTileRules(fuzz::textOf(data, size), fuzz::InputName);
    if (!rules) {
        fuzz::require(!rules.message().empty(), "an error says what is wrong");
        return 0;
    }
    auto again = parseTileRules(formatTileRules(*rules), fuzz::InputName);
    fuzz::require(again && *again == *rules, "the rules write back to the same table");

    // A small map with every brush's ground, rivers and roads, rendered by the file's rules.
    static auto grid = std::make_unique<TMapGrid>();
    grid->NewMap(9, 7, codes::Land, {9, 7});
    const std::uint16_t brushes[] = {codes::Water,  codes::Land,      codes::Desert,
                                     codes::Forest, codes::Arctic,    codes::Mountains,
                                     codes::City,   codes::RoadBrush, codes::River};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 7; ++y)
            grid->SetCell(x, y, brushes[std::size_t(x * 7 + y * 3) % std::size(brushes)]);
    RenderArea area = wholeMapArea(*grid);
    RandomSource random;
    random.seed(size); // a finding must replay the same way
    RenderTerrain(*grid, *rules, area);
    RenderRivers(*grid, *rules, area, area, random);
    RenderRoads(*grid, *rules, area);
    return 0;
}
