/*
 * Explains one map cell as text: what its three codes mean, which cities and armies stand on it,
 * and which rule each rendering pass would take there. inspectCell drives the rest and stops early
 * for a cell off the map. Rules are looked up in two directions: the meaning of a stored code
 * comes from searching for a rule that yields it, while ruleAtCell runs the pass's own choice on
 * the present neighbours. The two can name different rules for one cell, for instance when its
 * surroundings changed after rendering.
 */
#include "core/dialogs/CellInspection.h"

#include "core/common/InterfaceText.h"
#include "core/editing/OffMapCell.h"
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"
#include "core/map/CellCodes.h"

#include <string_view>

namespace terravik {

namespace {

// The rule numbers belonging to one pass, both ends included, with the pass's heading for the
// text.
struct PassRange {
    std::string name;
    int first;
    int last;
};

PassRange rangeOf(RenderPass pass) {
    switch (pass) {
    case RenderPass::Terrain:
        return {INTERFACE_TEXT("core", "Рельеф"), FirstTerrainRule, LastTerrainRule};
    case RenderPass::Rivers:
        return {INTERFACE_TEXT("core", "Реки"), FirstRiverRule, LastRiverRule};
    case RenderPass::Roads:
        // Roads leaves the switch and is answered by the return below, so every path gives a
        // value.
        break;
    }
    return {INTERFACE_TEXT("core", "Дороги"), FirstRoadRule, LastRoadRule};
}

RuleChoices choicesAt(const TMapGrid& grid, const TileRuleTable& rules, RenderPass pass,
                      const RenderArea& cell) {
    switch (pass) {
    case RenderPass::Terrain:
        return chooseTerrainRules(grid, rules, cell);
    case RenderPass::Rivers:
        return chooseRiverRules(grid, rules, cell);
    case RenderPass::Roads:
        break;
    }
    return chooseRoadRules(grid, rules, cell);
}

// The eight sides in the order the text names them, with their pattern positions.
struct Side {
    std::string_view name;
    std::size_t position;
    bool corner;
};
// A position is column * 3 + row: north is the middle column's top cell, 1 * 3 + 0 = 3, and
// south-west the left column's bottom cell, 0 * 3 + 2 = 2. Position 4, the cell itself, is not a
// side and is left out.
constexpr std::array<Side, 8> Sides = {{{MARKED_TEXT("core", "С"), 3, false},
                                        {MARKED_TEXT("core", "СВ"), 6, true},
                                        {MARKED_TEXT("core", "В"), 7, false},
                                        {MARKED_TEXT("core", "ЮВ"), 8, true},
                                        {MARKED_TEXT("core", "Ю"), 5, false},
                                        {MARKED_TEXT("core", "ЮЗ"), 2, true},
                                        {MARKED_TEXT("core", "З"), 1, false},
                                        {MARKED_TEXT("core", "СЗ"), 0, true}}};

// The sides whose pattern value is `value`, "С, В"; the corners only when `corners`.
std::string sidesWith(const TTileRule& rule, std::uint16_t value, bool corners) {
    std::string list;
    for (const Side& side : Sides) {
        if ((side.corner && !corners) || rule.Pattern[side.position] != value)
            continue;
        // data() is passed on as a C string, which works only because each name views a whole
        // zero-terminated text; a shortened view would print too much.
        list += (list.empty() ? "" : ", ") + interfaceText("core", side.name.data());
    }
    return list;
}

// The first rule of first..last that yields `tile` (its low byte for roads); 0 when none.
int ruleYielding(const TileRuleTable& rules, int first, int last, int tile, bool lowByte) {
    for (int k = first; k <= last; ++k) {
        // With lowByte a Tile of 261 (0x105) matches the stored code 5. Without it the whole
        // number is compared, and 261 could never equal a one-byte code.
        int yields = lowByte ? rules.rule(k).Tile & 0xFF : rules.rule(k).Tile;
        if (yields == tile)
            return k;
    }
    return 0;
}

std::string groundMeaning(std::uint8_t b, const TileRuleTable& rules) {
    const std::string_view ground = codes::groundName(b);
    // An empty view may have a null data(), so it is not passed on for translation.
    std::string meaning = ground.empty() ? std::string() : interfaceText("core", ground.data());
    // Without a class name the code is either valid but unclassed, or not valid at all, and the
    // two get different texts.
    if (meaning.empty())
        return codes::ValidCodes.contains(b)
                   ? INTERFACE_TEXT("core", "код без класса")
                   : INTERFACE_TEXT("core",
                                    "недопустимый код, не подходит ни классу, ни его отрицанию");
    // Brush codes are tried before the rules, so a code that is both is reported as the brush's.
    for (std::uint16_t brush : BrushCodes)
        if (brush == b)
            return meaning + INTERFACE_TEXT("core", ", код кисти");
    if (int k = ruleYielding(rules, FirstTerrainRule, LastTerrainRule, b, false))
        return meaning + INTERFACE_TEXT("core", ", плитка правила ") + std::to_string(k);
    return meaning + INTERFACE_TEXT("core", ", плитка без правила");
}

// A river piece is told by the rule that yields it: where it joins other river cells and where
// it runs into the sea. The variants the pass alternates are told by their twins.
std::string riverMeaning(std::uint8_t o, const TileRuleTable& rules) {
    if (o == 0)
        return INTERFACE_TEXT("core", "нет реки");
    if (!codes::isRiverCode(o))
        return INTERFACE_TEXT("core", "не код реки");
    int k = ruleYielding(rules, FirstRiverRule, LastRiverRule, o, false);
    // Only when no rule yields 112 or 113 itself is the code two lower looked up: 112 is explained
    // by the rule for 110, and 113 by the one for 111. The text then gives the twin's rule number.
    if (k == 0 && (o == 112 || o == 113))
        k = ruleYielding(rules, FirstRiverRule, LastRiverRule, o - 2, false);
    if (k == 0)
        return INTERFACE_TEXT("core", "кусок реки, которого не даёт ни одно правило");
    const TTileRule& rule = rules.rule(k);
    // In a river pattern 1 stands for a side joined to river and 2 for a side open to the sea.
    // Corners are left out of both lists.
    std::string joins = sidesWith(rule, 1, false);
    std::string sea = sidesWith(rule, 2, false);
    std::string meaning = INTERFACE_TEXT("core", "река, правило ") + std::to_string(k) +
                          INTERFACE_TEXT("core", ": к ") +
                          (joins.empty() ? std::string(INTERFACE_TEXT("core", "никуда")) : joins);
    return sea.empty() ? meaning : meaning + INTERFACE_TEXT("core", "; устье: ") + sea;
}

std::string roadMeaning(std::uint8_t d, const TileRuleTable& rules) {
    if (d == 0)
        return INTERFACE_TEXT("core", "нет дороги");
    // Roads are searched by the low byte of Tile, and their corners are listed too, unlike those
    // of rivers.
    if (int k = ruleYielding(rules, FirstRoadRule, LastRoadRule, d, true)) {
        std::string arms = sidesWith(rules.rule(k), 1, true);
        return INTERFACE_TEXT("core", "дорога, правило ") + std::to_string(k) +
               INTERFACE_TEXT("core", ": к ") +
               (arms.empty() ? std::string(INTERFACE_TEXT("core", "никуда")) : arms);
    }
    // Tested after the search, so a rule that yields this same code would take precedence over the
    // "not yet rendered" text.
    if (d == codes::RoadMark)
        return INTERFACE_TEXT("core", "дорога, ещё не отрендеренная");
    return INTERFACE_TEXT("core", "кусок дороги, которого не даёт ни одно правило");
}

std::string padded(const std::string& text, std::size_t width) {
    // Text wider than the column is returned whole: the layout shifts, but no digit is lost.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string neighbourValue(const NeighbourCodes& codes, RenderPass pass) {
    // The road pass shows the road code alone. The other two show the ground, with the river code
    // after a slash when there is one, such as 3/110.
    if (pass == RenderPass::Roads)
        return std::to_string(codes.road);
    std::string value = std::to_string(codes.base);
    return codes.overlay == 0 ? value : value + "/" + std::to_string(codes.overlay);
}

std::string passText(const PassRuleAtCell& found, RenderPass pass, const TileRuleTable& rules) {
    PassRange range = rangeOf(pass);
    std::string text = std::string(range.name) + ": ";
    // Rule 0 means none was found, so it is never used to index the rule table, here or in the
    // pattern below.
    if (found.rule == 0)
        text += INTERFACE_TEXT("core", "ни одно правило ") + std::to_string(range.first) + ".." +
                std::to_string(range.last) + INTERFACE_TEXT("core", " не подходит\n");
    else
        text += INTERFACE_TEXT("core", "правило ") + std::to_string(found.rule) +
                INTERFACE_TEXT("core", ", плитка ") + std::to_string(rules.rule(found.rule).Tile) +
                "\n";
    // The pattern's rows beside the neighbours' values, as the rule file lays them out.
    for (int row = 0; row < 3; ++row) {
        std::string line = "  ";
        for (int column = 0; column < 3; ++column) {
            // Printing goes by rows while the data is stored by columns, so the top line takes
            // positions 0, 3 and 6.
            std::size_t position = std::size_t(column * 3 + row);
            line += found.rule == 0
                        ? std::string(4, ' ')
                        : padded(std::to_string(rules.rule(found.rule).Pattern[position]), 4);
        }
        line += "  |";
        for (int column = 0; column < 3; ++column)
            line +=
                padded(neighbourValue(found.neighbours[std::size_t(column * 3 + row)], pass), 8);
        text += line + "\n";
    }
    return text;
}

} // namespace

PassRuleAtCell ruleAtCell(const TMapGrid& grid, const TileRuleTable& rules, RenderPass pass, int x,
                          int y) {
    PassRuleAtCell found;
    // The outer loop runs over columns to match the pattern's order: (-1, -1) lands at 0, the cell
    // itself at 4 and its southern neighbour at 5. At the map's edge some of these coordinates lie
    // outside, so they are read through the passes' own readers and not through the grid's
    // getters.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            found.neighbours[std::size_t((dx + 1) * 3 + dy + 1)] = {
                passBase(grid, x + dx, y + dy), passOverlay(grid, x + dx, y + dy),
                passRoad(grid, x + dx, y + dy)};
    // The area's bounds are inclusive and ordered x, x, y, y, so this asks about a single cell.
    RuleChoices choices = choicesAt(grid, rules, pass, {x, x, y, y});
    // A choice is an offset from the pass's first rule: offset 3 in a range starting at 50 is rule
    // 53. An empty list or NoRule leaves the rule at 0.
    if (choices.rules.size() == 1 && choices.rules.front() != RuleChoices::NoRule)
        found.rule = rangeOf(pass).first + choices.rules.front();
    return found;
}

std::string inspectCell(const ScenarioDocument& document, const SharedData& shared, int x, int y) {
    const TMapGrid& grid = document.Map;
    const TileRuleTable& rules = shared.TileRules;
    std::string text =
        INTERFACE_TEXT("core", "Клетка (") + std::to_string(x) + ", " + std::to_string(y) + ")";
    // This has to come before the grid's getters below, which are meant for cells on the map.
    if (!onMap(grid, x, y))
        return text + INTERFACE_TEXT("core", ": вне карты\n");
    text += "\n";
    std::uint8_t b = grid.GetBase(x, y), o = grid.GetOverlay(x, y), d = grid.GetRoad(x, y);
    text += INTERFACE_TEXT("core", "Основа ") + std::to_string(b) + ": " + groundMeaning(b, rules) +
            "\n";
    text +=
        INTERFACE_TEXT("core", "Река ") + std::to_string(o) + ": " + riverMeaning(o, rules) + "\n";
    text +=
        INTERFACE_TEXT("core", "Дорога ") + std::to_string(d) + ": " + roadMeaning(d, rules) + "\n";

    // The whole table is walked and each record at this cell is listed, whatever the ground code
    // says, so a mismatch between map and table shows up in the text.
    for (int p = 1; p <= document.Cities.Count; ++p) {
        const TCityRec& city = document.Cities.at(p);
        if (city.X == x && city.Y == y)
            text += INTERFACE_TEXT("core", "Город ") + std::to_string(city.Id) + " \"" +
                    city.name() + INTERFACE_TEXT("core", "\": владелец ") +
                    std::to_string(city.Owner) + INTERFACE_TEXT("core", ", уровень ") +
                    std::to_string(city.Level) + "\n";
    }
    for (int p = 1; p <= document.Armies.Count; ++p) {
        const TArmyRec& army = document.Armies.at(p);
        if (army.X() != x || army.Y() != y)
            continue;
        std::size_t type = army.UnitType();
        // A type beyond the list of names is shown by its number instead of being used as an
        // index.
        std::string kind = type < shared.UnitKindNames.size()
                               ? shared.UnitKindNames[type]
                               : INTERFACE_TEXT("core", "тип ") + std::to_string(type);
        text += INTERFACE_TEXT("core", "Войско ") + std::to_string(army.Id()) + " \"" +
                army.Name() + "\": " + kind + INTERFACE_TEXT("core", ", владелец ") +
                std::to_string(army.Owner()) + INTERFACE_TEXT("core", ", уровень ") +
                std::to_string(army.Level()) + "\n";
    }
    text += INTERFACE_TEXT("core", "Правила: образец слева, соседи справа\n");
    // Each pass is asked afresh from the map as it stands; no pass is applied, so the later ones
    // do not see what an earlier one would have drawn.
    for (RenderPass pass : {RenderPass::Terrain, RenderPass::Rivers, RenderPass::Roads})
        text += passText(ruleAtCell(grid, rules, pass, x, y), pass, rules);
    return text;
}

} // namespace terravik
