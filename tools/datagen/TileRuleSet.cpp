#include "TileRuleSet.h"

#include "DataWriters.h"
#include "TileCatalogue.h"
#include "core/common/FileIo.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace terravik::datagen {

namespace {

// Values of the terrain pass
constexpr std::uint16_t AnyGround = 9;
constexpr std::uint16_t WaterClass = 0;
constexpr std::uint16_t NotWater = 10;
constexpr std::uint16_t WaterOrRiver = 66;
constexpr std::uint16_t DryLand = 77;
// Values of the river and road passes
constexpr std::uint16_t NoRoad = 0;
constexpr std::uint16_t Road = 1;
constexpr std::uint16_t River = 1;
constexpr std::uint16_t Sea = 2;
constexpr std::uint16_t DryBank = 0; // dry land without a river
constexpr std::uint16_t Anything = 3;
// Fits no neighbour in any pass: fills the rule numbers no tile needs.
constexpr std::uint16_t NeverFits = 255;

struct Position {
    int column, row;
};

Position positionOf(unsigned side) {
    switch (side) {
    case North:
        return {2, 1};
    case East:
        return {3, 2};
    case South:
        return {2, 3};
    case West:
        return {1, 2};
    case NorthEast:
        return {3, 1};
    case SouthEast:
        return {3, 3};
    case SouthWest:
        return {1, 3};
    default:
        return {1, 1};
    }
}

TTileRule ruleOf(int tile, std::uint16_t centre, std::uint16_t others) {
    TTileRule rule;
    rule.Tile = std::uint16_t(tile);
    rule.Pattern.fill(others);
    rule.set(2, 2, centre);
    return rule;
}

void setSide(TTileRule& rule, unsigned side, std::uint16_t value) {
    Position at = positionOf(side);
    rule.set(at.column, at.row, value);
}

// A blob mask as a pattern: the edges exactly, a corner exactly where both edges beside it
// are open and "anything" where an edge beside it already decides the look. The masks of
// blobMasks() and the open mask 0 thus split every neighbourhood between them.
TTileRule blobRule(int tile, unsigned mask, std::uint16_t centre, std::uint16_t on,
                   std::uint16_t off, std::uint16_t any) {
    TTileRule rule = ruleOf(tile, centre, any);
    for (unsigned edge : Edges)
        setSide(rule, edge, mask & edge ? on : off);
    for (unsigned corner : Corners)
        if ((mask & edgesBeside(corner)) == 0)
            setSide(rule, corner, mask & corner ? on : off);
    return rule;
}

// An open edge of a shore with land at both its ends: its corners are land corners, or an
// edge beside one of them is land.
bool landAtBothEnds(unsigned mask, unsigned edge) {
    for (unsigned corner : Corners)
        if ((edgesBeside(corner) & edge) && !(mask & (edgesBeside(corner) & ~edge)) &&
            !(mask & corner))
            return false;
    return true;
}

int openEdgesWithWaterAtAnEnd(unsigned mask) {
    int count = 0;
    for (unsigned edge : Edges)
        count += !(mask & edge) && !landAtBothEnds(mask, edge);
    return count;
}

// A shore. Its land edges are any land (a river cell too), its open edges water or a river; a
// land corner is dry land where it ends an open edge with land at both ends, and any land
// elsewhere.
TTileRule shoreRule(int tile, unsigned mask) {
    TTileRule rule = blobRule(tile, mask, WaterClass, NotWater, WaterOrRiver, AnyGround);
    for (unsigned corner : Corners) {
        if (!(mask & corner))
            continue;
        for (unsigned edge : Edges)
            if ((edgesBeside(corner) & edge) && landAtBothEnds(mask, edge))
                setSide(rule, corner, DryLand);
    }
    return rule;
}

// The shore. A river cell counts as land for it, so the sea along a river keeps its beach,
// except where the river comes down to the sea between dry land on both sides: there the
// coast opens and the river's mouth draws the gap. A rule sees what its neighbours are, not
// which way a river runs, so a river cell at an edge fits both the land and the open water of
// it; the order settles it. The shapes whose open edges have land at both ends come first,
// then those with fewer land edges: an edge towards a river cell then opens exactly when each
// end of it is dry land or lies in the land of the shore along the next edge, and the river
// rules open their mouths on the same terms. A river cell at a corner, between two edges of
// water, is land like any other.
std::vector<TTileRule> coastRules() {
    const auto& masks = blobMasks();
    std::vector<std::size_t> order(masks.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&](std::size_t i) {
        return std::pair(openEdgesWithWaterAtAnEnd(masks[i]), std::popcount(masks[i] & EdgeSides));
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<TTileRule> rules;
    for (std::size_t i : order)
        rules.push_back(shoreRule(coastCodes()[i], masks[i]));
    // Open sea all round: whatever shore the cell drew before is gone.
    rules.push_back(shoreRule(0, 0));
    return rules;
}

// Desert 2/12, forest 3/13, arctic 4/14, mountains 5/15: the fringe follows the edges whose
// neighbour is of another class; with none left the cell returns to its plain code.
std::vector<TTileRule> borderRules(Ground ground, std::uint16_t own) {
    std::vector<TTileRule> rules;
    for (unsigned edges = 0; edges < 16; ++edges) {
        int tile = edges == 0 ? plainCode(ground) : borderCodes(ground)[edges - 1];
        TTileRule rule = ruleOf(tile, own, AnyGround);
        for (unsigned edge : Edges)
            setSide(rule, edge, edges & edge ? std::uint16_t(own + 10) : own);
        rules.push_back(rule);
    }
    return rules;
}

// Join sets from the most joins down, so that a rule that does not care about the other
// edges only sees cells that none of the fuller rules took.
std::vector<unsigned> byJoinsDescending(std::vector<unsigned> masks) {
    std::stable_sort(masks.begin(), masks.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
    return masks;
}

TTileRule joiningRule(int tile, unsigned joins) {
    TTileRule rule = ruleOf(tile, River, Anything);
    for (unsigned edge : Edges)
        if (joins & edge)
            setSide(rule, edge, River);
    return rule;
}

unsigned cornerBetween(unsigned edge, unsigned other) {
    for (unsigned corner : Corners)
        if (edgesBeside(corner) == (edge | other))
            return corner;
    return 0;
}

// A mouth onto the sea over `sea`, fed over `feeds`, on the terms on which the shore opens
// (see coastRules): beside the river, along the coast, each side is dry land, or a river
// that feeds the mouth with dry land between it and the sea.
TTileRule mouthRule(unsigned sea, unsigned feeds) {
    TTileRule rule = ruleOf(mouthCode(feeds, sea), River, Anything);
    setSide(rule, sea, Sea);
    if (feeds & oppositeSide(sea))
        setSide(rule, oppositeSide(sea), River);
    for (unsigned side : Edges) {
        if (side == sea || side == oppositeSide(sea))
            continue;
        if (feeds & side) {
            setSide(rule, side, River);
            setSide(rule, cornerBetween(sea, side), DryBank);
        } else {
            setSide(rule, side, DryBank);
        }
    }
    return rule;
}

// The mouths first, those fed the most before the others, so that a rule that leaves the
// back of the cell open only sees cells that the fuller ones did not take; then the join
// sets, again from the most joins down. A river that runs along the coast has a river beside
// it and so takes no mouth: the shore keeps its beach there and the river runs on.
std::vector<TTileRule> riverRules() {
    std::vector<std::pair<unsigned, unsigned>> mouths; // feeds, sea
    for (unsigned sea : Edges)
        for (unsigned feeds = 0; feeds < 16; ++feeds)
            if (mouthCode(feeds, sea) >= 0)
                mouths.push_back({feeds, sea});
    std::stable_sort(mouths.begin(), mouths.end(), [](auto a, auto b) {
        return std::popcount(a.first) > std::popcount(b.first);
    });
    std::vector<TTileRule> rules;
    for (auto [feeds, sea] : mouths)
        rules.push_back(mouthRule(sea, feeds));
    std::vector<unsigned> joinSets;
    for (unsigned joins = 0; joins < 16; ++joins)
        joinSets.push_back(joins);
    for (unsigned joins : byJoinsDescending(joinSets))
        rules.push_back(joiningRule(riverCode(joins), joins));
    return rules;
}

std::vector<TTileRule> roadRules() {
    std::vector<TTileRule> rules;
    for (unsigned mask : blobMasks())
        rules.push_back(blobRule(roadTile(mask), mask, Road, Road, NoRoad, Anything));
    // a road with no neighbour keeps the mark
    rules.push_back(blobRule(RoadMarkTile, 0, Road, Road, NoRoad, Anything));
    return rules;
}

void place(TileRuleTable& table, int first, int last, const std::vector<TTileRule>& rules) {
    for (std::size_t i = 0; i < rules.size() && first + int(i) <= last; ++i)
        table.rule(first + int(i)) = rules[i];
}

} // namespace

TileRuleTable buildTileRules() {
    TileRuleTable table;
    for (TTileRule& rule : table.rules)
        rule = ruleOf(0, NeverFits, NeverFits);

    std::vector<TTileRule> terrain = coastRules();
    const std::array<std::pair<Ground, std::uint16_t>, 4> bordered = {
        {{Ground::Desert, 2}, {Ground::Forest, 3}, {Ground::Arctic, 4}, {Ground::Mountains, 5}}};
    for (auto [ground, own] : bordered) {
        std::vector<TTileRule> rules = borderRules(ground, own);
        terrain.insert(terrain.end(), rules.begin(), rules.end());
    }
    place(table, FirstTerrainRule, LastTerrainRule, terrain);
    place(table, FirstRiverRule, LastRiverRule, riverRules());
    place(table, FirstRoadRule, LastRoadRule, roadRules());
    return table;
}

Status writeTileRules(const std::filesystem::path& folder) {
    std::string text = formatTileRules(buildTileRules());
    return writeFileBytes(folder / "Icons.how", Bytes(text.begin(), text.end()));
}

} // namespace terravik::datagen
