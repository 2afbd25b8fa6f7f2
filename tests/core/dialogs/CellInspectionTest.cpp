/*
 * Checks what the inspector tells about a cell, first the rules and then the text. The first test
 * runs a plain reference scan over random maps and asks ruleAtCell about each cell right before it
 * is written, then compares the finished grid with the real rendering pass. It rests on the scan's
 * order, since a pass reads codes that it has itself written a moment earlier. The text tests use
 * a small sea map on which no rule fits except those a test fills in.
 */
#include "core/dialogs/CellInspection.h"

#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"
#include "support/ReferenceRender.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// Width and height differ, so that swapped coordinates or limits would show.
constexpr int Width = 23;
constexpr int Height = 17;

// Random layers with plenty of plain codes, junk in the room beyond the map; rules that lean
// to the pass's "always" value so that a fair share of them fits somewhere.
struct RandomScenery {
    RandomSource random;
    explicit RandomScenery(std::uint64_t seed) { random.seed(seed); }

    int below(int n) { return random.below(n); }
    // One time in three this gives an arbitrary byte, otherwise one of the listed codes. A code
    // listed twice comes up twice as often.
    std::uint8_t pick(std::initializer_list<std::uint8_t> usual) {
        if (below(3) == 0)
            return std::uint8_t(below(256));
        return usual.begin()[below(int(usual.size()))];
    }

    std::unique_ptr<TMapGrid> map() {
        auto grid = std::make_unique<TMapGrid>();
        grid->X = Width;
        grid->Y = Height;
        // Goes two cells past the right and bottom edges. A pass that read that room as part of
        // the map would find codes there and choose other rules than the reference.
        for (int x = 1; x <= Width + 2; ++x)
            for (int y = 1; y <= Height + 2; ++y) {
                std::size_t i = TMapGrid::cellIndex(x, y);
                grid->Base[i] = pick({0, 0, 1, 1, 46, 68, 85, 103, 104, 5, 60});
                grid->Overlay[i] = pick({0, 0, 0, 110, 112, 114});
                grid->Road[i] = pick({0, 0, 1, 7});
            }
        return grid;
    }

    // Each rule asks one to three neighbours for a value of its pass's table, now and then
    // one the pass does not know; the rest are "always".
    TileRuleTable rules() {
        static constexpr std::array<std::uint16_t, 13> terrain = {0,  10, 66, 77, 2,  12, 3,
                                                                  13, 4,  14, 5,  15, 99};
        static constexpr std::array<std::uint16_t, 4> others = {0, 1, 2, 99};
        TileRuleTable table;
        for (int k = 1; k <= TileRuleCount; ++k) {
            TTileRule& rule = table.rule(k);
            const bool ground = k <= LastTerrainRule;
            // 9 is the "always" value of the terrain rules and 3 that of the river and road rules,
            // so the table's two parts need different fillings.
            rule.Pattern.fill(ground ? 9 : 3);
            // The places are drawn independently and may coincide, so a rule with three draws can
            // end up asking fewer than three neighbours.
            for (int asked = 1 + below(3); asked > 0; --asked)
                rule.Pattern[std::size_t(below(9))] =
                    ground ? terrain[std::size_t(below(int(terrain.size())))]
                           : others[std::size_t(below(int(others.size())))];
            // A quarter of the tiles are 110..113, codes that belong to the overlay; the rest are
            // 0..299 and so include values that do not fit into a byte.
            rule.Tile = below(4) == 0 ? std::uint16_t(110 + below(4)) : std::uint16_t(below(300));
        }
        return table;
    }
};

// Pairs a pass with the reference function that finds its rule at a cell by plain search,
// returning 0 when none fits.
struct LiteralPass {
    RenderPass pass;
    int (*ruleAt)(const TMapGrid&, const TileRuleTable&, int, int);
};

// The literal in-place scan, cell after cell, with the inspector asked at every cell just
// before the scan writes it: the rule it shows must be the one the scan takes there, with the
// neighbours as the scan read them. The map the scan leaves must be the pass's own.
TEST(CellInspection, TheRuleShownIsTheRuleThePassTakesAtTheCell) {
    const RenderArea area{0, Width + 1, 0, Height + 1}; // a border off the map all round
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        RandomScenery scenery(seed);
        const TileRuleTable rules = scenery.rules();
        const std::unique_ptr<TMapGrid> start = scenery.map();
        for (LiteralPass literal : {LiteralPass{RenderPass::Terrain, reference::terrainRuleAt},
                                    LiteralPass{RenderPass::Rivers, reference::riverRuleAt},
                                    LiteralPass{RenderPass::Roads, reference::roadRuleAt}}) {
            // Each pass starts from its own copy of the scenery, so one pass's tiles do not feed
            // into the next.
            auto grid = std::make_unique<TMapGrid>(*start);
            int fitted = 0;
            // Columns outside, rows inside. When (5, 5) is reached, column 4 and the cell (5, 4)
            // already hold new codes while (5, 6) and column 6 hold old ones, and the rule found
            // depends on that mixture. Swapping the loops would give another map.
            for (int x = area.firstColumn; x <= area.lastColumn; ++x)
                for (int y = area.firstRow; y <= area.lastRow; ++y) {
                    const bool onMap = reference::isOnMap(*grid, x, y);
                    const int expected = onMap ? literal.ruleAt(*grid, rules, x, y) : 0;
                    // Must come before the cell is written below, as the inspector reads the grid
                    // as it stands.
                    const PassRuleAtCell shown = ruleAtCell(*grid, rules, literal.pass, x, y);
                    ASSERT_EQ(shown.rule, expected)
                        << "seed " << seed << " pass " << int(literal.pass) << " at " << x << ", "
                        << y;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) {
                            const NeighbourCodes read{reference::base(*grid, x + dx, y + dy),
                                                      reference::overlay(*grid, x + dx, y + dy),
                                                      reference::road(*grid, x + dx, y + dy)};
                            // The nine neighbours are stored column by column: the cell above is
                            // (0 + 1) * 3 - 1 + 1 = 3, the cell itself 4, the one below 5.
                            ASSERT_EQ(shown.neighbours[std::size_t((dx + 1) * 3 + dy + 1)], read);
                        }
                    if (expected == 0)
                        continue;
                    ++fitted;
                    // The road layer takes the low byte of the tile, so tile 299 is stored as 43.
                    // The other passes go through SetCell, which picks the layer by the code.
                    if (literal.pass == RenderPass::Roads)
                        grid->Road[TMapGrid::cellIndex(x, y)] =
                            std::uint8_t(rules.rule(expected).Tile & 0xFF);
                    else
                        grid->SetCell(x, y, rules.rule(expected).Tile);
                }
            // Had no rule fitted anywhere, the comparisons would hold without proving anything.
            EXPECT_GT(fitted, 0) << "seed " << seed;

            // The real pass starts from the untouched scenery and must arrive at the same three
            // layers, which shows that the scan used above is a true picture of it.
            auto rendered = std::make_unique<TMapGrid>(*start);
            RandomSource unused;
            if (literal.pass == RenderPass::Terrain)
                RenderTerrain(*rendered, rules, area);
            else if (literal.pass == RenderPass::Rivers)
                RenderRivers(*rendered, rules, area, RenderArea{}, unused);
            else
                RenderRoads(*rendered, rules, area);
            EXPECT_EQ(rendered->Base, grid->Base) << "seed " << seed;
            EXPECT_EQ(rendered->Overlay, grid->Overlay) << "seed " << seed;
            EXPECT_EQ(rendered->Road, grid->Road) << "seed " << seed;
        }
    }
}

// A sea map of 10 × 8 cells with nobody on it, and shared data whose rules are switched off, so a
// test sees only the rules it fills in itself.
class InspectorTextTest : public ::testing::Test {
protected:
    std::unique_ptr<ScenarioDocument> document = std::make_unique<ScenarioDocument>();
    std::unique_ptr<SharedData> shared = std::make_unique<SharedData>();

    void SetUp() override {
        document->Scn.MapW = 10;
        document->Scn.MapH = 8;
        document->Map.NewMap(10, 8, codes::Water, document->Scn.mapSize());
        shared->UnitKindNames = {"Пехота", "Артиллерия"};
        for (int k = 1; k <= TileRuleCount; ++k)
            shared->TileRules.rule(k).Pattern.fill(255); // fits nothing
    }
};

TEST_F(InspectorTextTest, NamesTheCodesTheOccupantsAndTheRules) {
    // Terrain rule 3: land with water above it becomes tile 5.
    TTileRule& coast = shared->TileRules.rule(3);
    // Starts from "always" everywhere and then narrows two places. set takes column, row and
    // value, counted from 1, so (2, 1) is the cell above and (2, 2) the cell itself.
    coast.Pattern.fill(9);
    coast.set(2, 1, 0);
    coast.set(2, 2, 10);
    coast.Tile = 5;
    // River rule 120 draws a north-south river: 110.
    TTileRule& river = shared->TileRules.rule(120);
    // Asks for a river above and below, which the text puts into words as "к С, Ю".
    river.Pattern.fill(3);
    river.set(2, 1, 1);
    river.set(2, 3, 1);
    river.Tile = 110;
    TMapGrid& map = document->Map;
    // The three codes do not overwrite each other: the city goes to the base layer as 103, the
    // river to the overlay as 110 and the road to the road layer as 1.
    map.SetCell(4, 4, codes::City);
    map.SetCell(4, 4, codes::River);
    map.SetCell(4, 4, codes::RoadBrush);
    document->Cities.AddCity(4, 4, "Оса", 3, 40, 0);
    document->Armies.AddArmy(1, 2, 4, 4, 0, "Пушкари");

    std::string text = inspectCell(*document, *shared, 4, 4);
    // The part before the rules is compared whole, so an extra or missing line shows. The rules
    // after it are looked up piece by piece.
    EXPECT_EQ(text.substr(0, text.find("Рельеф")),
              "Клетка (4, 4)\n"
              "Основа 103: город, код кисти\n"
              "Река 110: река, правило 120: к С, Ю\n"
              "Дорога 1: дорога, ещё не отрендеренная\n"
              "Город 1 \"Оса\": владелец 3, уровень 40\n"
              "Войско 1 \"Пушкари\": Артиллерия, владелец 2, уровень 1\n"
              "Правила: образец слева, соседи справа\n");
    // The pattern is on the left and the codes found on the right, with north at the top. The
    // city's base 103 passes for the land asked for by 10, and 103/110 shows base and overlay
    // together.
    EXPECT_NE(text.find("Рельеф: правило 3, плитка 5\n"
                        "     9   0   9  |       0       0       0\n"
                        "     9  10   9  |       0 103/110       0\n"
                        "     9   9   9  |       0       0       0\n"),
              std::string::npos)
        << text;
    // Rule 120 is among these and explains tile 110 above, yet it does not fit here: the cells to
    // the north and south are plain water.
    EXPECT_NE(text.find("Реки: ни одно правило 113..160 не подходит\n"), std::string::npos);
    EXPECT_NE(text.find("Дороги: ни одно правило 161..319 не подходит\n"), std::string::npos);
}

TEST_F(InspectorTextTest, ACellOffTheMapSaysSo) {
    // Column 11 is the first past a map 10 wide, and column 0 below is the last before it, as
    // cells count from 1. Rule 0 stands for none.
    EXPECT_EQ(inspectCell(*document, *shared, 11, 3), "Клетка (11, 3): вне карты\n");
    EXPECT_EQ(ruleAtCell(document->Map, shared->TileRules, RenderPass::Terrain, 0, 1).rule, 0);
}

} // namespace
} // namespace terravik
