/*
 * Runs the terrain, river and road passes beside literal reference versions and demands equal
 * results after each step. Map, rules and view all come from one seeded source, so a seed alone
 * repeats a case. Both sides start from copies of the same grid and keep their own copy through
 * all three passes, so a later pass works on what the earlier ones left. A difference stops the
 * case at the pass where it first appears.
 */
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "support/ReferenceRender.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace terravik {
namespace {

// Every value some pass knows, and a few that no pass knows.
constexpr std::array<std::uint16_t, 18> PatternPool = {9, 0,  10, 66, 77, 2,  12,  3,   13,
                                                       4, 14, 5,  15, 1,  99, 255, 256, 1000};

// All random input of a case passes through one such object in a fixed order, so adding or moving
// a draw changes everything drawn after it for that seed.
class Draws {
public:
    explicit Draws(std::uint64_t seed) { m_random.seed(seed); }
    int below(int n) { return m_random.below(n); }
    // Draws run from 0 to 99, so 0 percent never holds and 100 always does; either way one draw is
    // spent.
    bool chance(int percent) { return below(100) < percent; }

private:
    RandomSource m_random;
};

std::uint8_t randomBase(Draws& draws) {
    static constexpr std::array<std::uint8_t, 8> common = {0, 1, 46, 68, 85, 103, 104, 67};
    if (draws.chance(60))
        return common[std::size_t(draws.below(int(common.size())))];
    return std::uint8_t(draws.below(256)); // transition tiles, codes above 174, river codes
}

std::uint8_t randomOverlay(Draws& draws) {
    if (draws.chance(70))
        return 0;
    // Reached by 30 percent of cells, so about 6 percent of all cells get one of the codes 110 to
    // 113.
    if (draws.chance(20))
        return std::uint8_t(110 + draws.below(4)); // the variant codes
    // Mostly 110 to 158, otherwise any byte, so that codes outside the river range are compared
    // too.
    return std::uint8_t(draws.chance(80) ? 110 + draws.below(49) : draws.below(256));
}

std::uint8_t randomRoad(Draws& draws) {
    if (draws.chance(60))
        return 0;
    return std::uint8_t(draws.chance(60) ? 1 : draws.below(256));
}

// Rules lean towards the pass's "always" value so that a fair share of them fits.
TileRuleTable randomRules(Draws& draws) {
    TileRuleTable table;
    for (int k = 1; k <= TileRuleCount; ++k) {
        TTileRule& rule = table.rule(k);
        std::uint16_t always = k <= LastTerrainRule ? 9 : 3;
        // Drawn anew for each rule, from 0 to 89: some rules fit almost nowhere and others nearly
        // everywhere.
        int permissive = draws.below(90);
        for (std::uint16_t& value : rule.Pattern)
            value = draws.chance(permissive)
                        ? always
                        : PatternPool[std::size_t(draws.below(int(PatternPool.size())))];
        // Includes codes the river pass draws variants for, and 257, which does not fit in a
        // cell's byte. The plain draw reaches 399, so the two sides must also agree on such
        // oversized tiles.
        static constexpr std::array<std::uint16_t, 6> special = {110, 112, 113, 257, 0, 1};
        rule.Tile = draws.chance(30) ? special[std::size_t(draws.below(6))]
                                     : std::uint16_t(draws.below(400));
    }
    return table;
}

std::unique_ptr<TMapGrid> randomMap(Draws& draws, int width, int height) {
    auto grid = std::make_unique<TMapGrid>();
    // Junk in the rest of the room: the passes must not see it.
    std::mt19937_64 junk(std::uint64_t(draws.below(1 << 30)));
    for (TMapGrid::Layer* layer : {&grid->Base, &grid->Overlay, &grid->Road})
        for (std::size_t i = 0; i < layer->size(); i += 8) {
            // One 64-bit number fills eight cells, lowest byte first; the inner bound cuts the
            // last group short at the layer's end.
            std::uint64_t bytes = junk();
            for (std::size_t j = i; j < i + 8 && j < layer->size(); ++j, bytes >>= 8)
                (*layer)[j] = std::uint8_t(bytes);
        }
    // Half the maps are patches of equal cells, as painted maps are, so that runs of every
    // length go down the columns; the others are noise.
    const int patchy = draws.chance(50) ? 60 + draws.below(39) : 0;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            std::size_t i = TMapGrid::cellIndex(x, y);
            // Cells are filled down each column, columns left to right, so the cell above and the
            // one to the left are already final. With patchy at 90, an inner cell copies from
            // above in 90 percent of cases, from the left in 9 and is drawn fresh in 1. An index
            // equal to i means no copy.
            std::size_t copied = y > 1 && draws.chance(patchy)   ? TMapGrid::cellIndex(x, y - 1)
                                 : x > 1 && draws.chance(patchy) ? TMapGrid::cellIndex(x - 1, y)
                                                                 : i;
            if (copied != i) {
                grid->Base[i] = grid->Base[copied];
                grid->Overlay[i] = grid->Overlay[copied];
                grid->Road[i] = grid->Road[copied];
                continue;
            }
            grid->Base[i] = randomBase(draws);
            grid->Overlay[i] = randomOverlay(draws);
            grid->Road[i] = randomRoad(draws);
        }
    grid->X = width;
    grid->Y = height;
    // The scenario's size may disagree with the grid's.
    PreviewSize previews{width + draws.below(3) - 1, height + draws.below(3) - 1};
    // Each side may be one less or one more than the map's, so a map of width 1 can get previews 0
    // to 2 wide.
    grid->RebuildPreviews(previews);
    return grid;
}

RenderArea randomView(Draws& draws, const TMapGrid& grid) {
    ViewState view;
    view.applyLayout(
        layoutFor(draws.chance(50) ? DisplayMode::Mode800x600 : DisplayMode::Mode640x480));
    // Both axes choose among the five placements independently, so a view can be flush on one axis
    // and past the map on the other. It needs the layout applied first, as the spans come from it.
    auto origin = [&](int size, int span, int room) {
        switch (draws.below(5)) {
        case 0:
            return 1;
        case 1:
            return std::max(1, size - span); // flush with the map's far edge
        case 2:
            return std::max(1, size); // mostly past the map
        case 3:
            // With a span of 10 and a room of 402 this gives 393 to 402; all but 393 reach past
            // the room.
            return room - draws.below(span); // reaching past the room
        default:
            return 1 + draws.below(std::max(1, size));
        }
    };
    view.ViewX = origin(grid.X, view.ViewCols, GridColumns);
    view.ViewY = origin(grid.Y, view.ViewRows, GridRows);
    return viewArea(view);
}

void expectSameGrid(const TMapGrid& fast, const TMapGrid& literal, const std::string& step) {
    auto expectSameLayer = [&](const TMapGrid::Layer& a, const TMapGrid::Layer& b,
                               const char* layer) {
        // The cell search below is slow and runs only for layers that differ. It covers the whole
        // room, so a write outside the map is found as well.
        if (a == b)
            return;
        for (int x = 1; x <= GridColumns; ++x)
            for (int y = 1; y <= GridRows; ++y) {
                std::size_t i = TMapGrid::cellIndex(x, y);
                // This leaves only the lambda, so the remaining layers are still compared and
                // reported.
                ASSERT_EQ(a[i], b[i]) << step << ": " << layer << " at " << x << "," << y;
            }
    };
    expectSameLayer(fast.Base, literal.Base, "base");
    expectSameLayer(fast.Overlay, literal.Overlay, "river");
    expectSameLayer(fast.Road, literal.Road, "road");
    ASSERT_EQ(fast.FullPreview, literal.FullPreview) << step;
    ASSERT_EQ(fast.SmallPreview, literal.SmallPreview) << step;
}

void compareOnce(std::uint64_t seed, int width, int height) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", map " + std::to_string(width) + " x " +
                 std::to_string(height));
    Draws draws(seed);
    auto fast = randomMap(draws, width, height);
    // Copied before any pass runs, junk outside the map included.
    auto literal = std::make_unique<TMapGrid>(*fast);
    TileRuleTable rules = randomRules(draws);
    RenderArea view = randomView(draws, *fast);
    // The view is passed on separately even when the whole map is rendered, since river variants
    // are drawn inside the view only.
    RenderArea area = draws.chance(50) ? wholeMapArea(*fast) : view;
    RandomSource fastRandom, literalRandom;
    fastRandom.seed(seed);
    literalRandom.seed(seed);

    RenderTerrain(*fast, rules, area);
    reference::renderTerrain(*literal, rules, area);
    ASSERT_NO_FATAL_FAILURE(expectSameGrid(*fast, *literal, "terrain"));

    RenderRivers(*fast, rules, area, view, fastRandom);
    reference::renderRivers(*literal, rules, area, view, literalRandom);
    ASSERT_NO_FATAL_FAILURE(expectSameGrid(*fast, *literal, "rivers"));
    // Equal next numbers show that both sides spent the same draws, even where a draw left no
    // trace in the grid.
    ASSERT_EQ(fastRandom.below(1 << 30), literalRandom.below(1 << 30)) << "river draws";

    RenderRoads(*fast, rules, view);
    reference::renderRoads(*literal, rules, view);
    ASSERT_NO_FATAL_FAILURE(expectSameGrid(*fast, *literal, "roads"));
}

TEST(RenderDifferential, FastPassesMatchTheLiteralScanOnSmallMaps) {
    // Sizes have their own source, apart from the seeds of the cases; half the widths stay within
    // 25 and half the heights within 20, so edges weigh heavily.
    Draws sizes(2024);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        int width = 1 + sizes.below(sizes.chance(50) ? 25 : 120);
        int height = 1 + sizes.below(sizes.chance(50) ? 20 : 120);
        // A fatal failure only returns from the helper that hit it; this check carries it up and
        // ends the loop at the first failing seed.
        ASSERT_NO_FATAL_FAILURE(compareOnce(seed, width, height));
    }
}

// The room's far edges and the minimap's scales; the small maps above hold the variety.
TEST(RenderDifferential, FastPassesMatchTheLiteralScanOnFullSizeMaps) {
    // The map fills the room here, leaving no junk cells around it.
    ASSERT_NO_FATAL_FAILURE(compareOnce(1001, GridColumns, GridRows));
    ASSERT_NO_FATAL_FAILURE(compareOnce(1005, 250, 340)); // half-scale minimap
}

} // namespace
} // namespace terravik
