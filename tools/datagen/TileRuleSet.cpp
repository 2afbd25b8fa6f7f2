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
constexpr std::uint16_t WaterOrRiver = 66;
constexpr std::uint16_t DryLand = 77;
// Values of the river and road passes
constexpr std::uint16_t NoRoad = 0;
constexpr std::uint16_t Road = 1;
constexpr std::uint16_t River = 1;
constexpr std::uint16_t Sea = 2;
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

constexpr std::array<unsigned, 4> Edges = {North, East, South, West};
constexpr std::array<unsigned, 4> CornerSides = {NorthEast, SouthEast, SouthWest, NorthWest};

unsigned edgesBeside(unsigned corner) {
    switch (corner) {
    case NorthEast:
        return North | East;
    case SouthEast:
        return South | East;
    case SouthWest:
        return South | West;
    default:
        return North | West;
    }
}

TTileRule ruleOf(std::uint16_t tile, std::uint16_t centre, std::uint16_t others) {
    TTileRule rule;
    rule.Tile = tile;
    rule.Pattern.fill(others);
    rule.set(2, 2, centre);
    return rule;
}

void setSide(TTileRule& rule, unsigned side, std::uint16_t value) {
    Position at = positionOf(side);
    rule.set(at.column, at.row, value);
}

// A coast tile fits where the land lies exactly as it draws it; a land neighbour with a
// river counts as water, so the coast opens for the river's mouth.
TTileRule coastRule(int code, unsigned land) {
    TTileRule rule = ruleOf(std::uint16_t(code), 0, AnyGround);
    for (unsigned edge : Edges)
        setSide(rule, edge, land & edge ? DryLand : WaterOrRiver);
    for (unsigned corner : CornerSides)
        if ((land & edgesBeside(corner)) == 0)
            setSide(rule, corner, land & corner ? DryLand : WaterOrRiver);
    return rule;
}

// Own class and other class, per terrain: desert 2/12, forest 3/13, arctic 4/14, mountains 5/15.
TTileRule borderRule(int code, unsigned edges, std::uint16_t own) {
    TTileRule rule = ruleOf(std::uint16_t(code), own, AnyGround);
    for (unsigned edge : Edges)
        setSide(rule, edge, edges & edge ? std::uint16_t(own + 10) : own);
    return rule;
}

// Join sets from the most joins down, so that a rule ignoring the other edges only sees
// cells that none of the fuller rules took.
std::vector<unsigned> byJoinsDescending(unsigned shift) {
    std::vector<unsigned> masks;
    for (unsigned mask = 1; mask < 16; ++mask)
        masks.push_back(mask << shift);
    std::stable_sort(masks.begin(), masks.end(),
                     [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
    return masks;
}

std::vector<TTileRule> riverRules() {
    std::vector<TTileRule> rules;
    auto joining = [](int code, unsigned joins) {
        TTileRule rule = ruleOf(std::uint16_t(code), River, Anything);
        for (unsigned edge : Edges)
            if (joins & edge)
                setSide(rule, edge, River);
        return rule;
    };
    for (unsigned joins : byJoinsDescending(0))
        if (std::popcount(joins) >= 2)
            rules.push_back(joining(riverCode(joins), joins));
    for (unsigned from : Edges) {
        TTileRule rule = joining(mouthCode(from), from);
        setSide(rule, oppositeEdge(from), Sea);
        rules.push_back(rule);
    }
    for (unsigned from : Edges)
        rules.push_back(joining(riverCode(from), from));
    rules.push_back(joining(riverCode(0), 0));
    return rules;
}

std::vector<TTileRule> roadRules() {
    std::vector<TTileRule> rules;
    for (unsigned joins : byJoinsDescending(0)) {
        TTileRule rule = ruleOf(std::uint16_t(roadTile(joins)), Road, Anything);
        for (unsigned edge : Edges)
            if (joins & edge)
                setSide(rule, edge, Road);
        rules.push_back(rule);
    }
    // only diagonal neighbours: the road runs corner to corner
    for (unsigned joins : byJoinsDescending(4)) {
        TTileRule rule = ruleOf(std::uint16_t(roadTile(joins)), Road, Anything);
        for (unsigned edge : Edges)
            setSide(rule, edge, NoRoad);
        for (unsigned corner : CornerSides)
            if (joins & corner)
                setSide(rule, corner, Road);
        rules.push_back(rule);
    }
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

    std::vector<TTileRule> terrain;
    const auto& masks = coastMasks();
    for (std::size_t i = 0; i < masks.size(); ++i)
        terrain.push_back(coastRule(coastCodes()[i], masks[i]));
    const std::array<std::pair<Ground, std::uint16_t>, 4> bordered = {
        {{Ground::Desert, 2}, {Ground::Forest, 3}, {Ground::Arctic, 4}, {Ground::Mountains, 5}}};
    for (auto [ground, own] : bordered)
        for (unsigned edges = 1; edges < 16; ++edges)
            terrain.push_back(borderRule(borderCodes(ground)[edges - 1], edges, own));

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
