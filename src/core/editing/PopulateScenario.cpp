/*
 * Replaces a session's cities and armies with random ones and paints the cities and their roads
 * into the map. The steps build on each other: races are drawn first, then all sites, then cities
 * on those sites, roads between the cities that were accepted, and armies around them. The order
 * of the sites matters, because the first ones become the capitals. Every step draws from the same
 * random source, so adding or moving a draw changes everything after it.
 */
#include "core/editing/PopulateScenario.h"

#include "core/map/CellCodes.h"
#include "core/scenario/MakeArmyName.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace terravik {

namespace {

struct Cell {
    int x, y;
};

// The river code has to be zero too, so a site never lands on a river. All sites are chosen before
// a city is painted, so it is the spacing, not this test, that keeps them apart.
bool openGround(const TMapGrid& grid, int x, int y) {
    std::uint8_t b = grid.GetBase(x, y);
    return (b == codes::Land || b == codes::Desert || b == codes::Forest) &&
           grid.GetOverlay(x, y) == 0;
}

double distance(Cell a, Cell b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// An empty list accepts every cell, and a cell exactly `spacing` away still passes.
bool farFromAll(const std::vector<Cell>& sites, Cell c, double spacing) {
    return std::none_of(sites.begin(), sites.end(),
                        [&](Cell s) { return distance(s, c) < spacing; });
}

// Up to `wanted` sites on open ground inside `block`, spaced within the block's own size.
void chooseSitesIn(const TMapGrid& grid, PreviewSize size, RenderArea block, int wanted,
                   RandomSource& random, std::vector<Cell>& sites) {
    // Clipping to 2..size - 1 keeps sites off the outermost cells of the map. A default, empty
    // block ends up with right < left and yields nothing.
    const int left = std::max(2, block.firstColumn),
              right = std::min(size.width - 1, block.lastColumn);
    const int top = std::max(2, block.firstRow), bottom = std::min(size.height - 1, block.lastRow);
    if (wanted <= 0 || right < left || bottom < top)
        return;
    // Half the block's shorter extent, at least 2: columns 10..30 and rows 5..15 give min(20, 10)
    // / 2 = 5.
    const double spacing = std::max(2.0, std::min(right - left, bottom - top) / 2.0);
    // The bound on tries ends the search when the block has too little open ground. From the
    // second half of the tries on, half the spacing is enough.
    for (int tries = 0, placed = 0; placed < wanted && tries < wanted * 400; ++tries) {
        Cell c{left + random.below(right - left + 1), top + random.below(bottom - top + 1)};
        if (openGround(grid, c.x, c.y) &&
            farFromAll(sites, c, spacing * (tries > wanted * 200 ? 0.5 : 1.0))) {
            sites.push_back(c);
            ++placed;
        }
    }
}

std::vector<Cell> chooseCitySites(const TMapGrid& grid, PreviewSize size,
                                  const PopulationPlan& plan, RandomSource& random) {
    const int wanted = plan.Cities;
    // A 100 × 100 map with 14 cities gives sqrt(10000 / 56), about 13.4 cells, relaxed later to
    // about 6.7. The floor of 4 matters on small or crowded maps.
    double spacing = std::max(4.0, std::sqrt(double(size.width) * size.height / (wanted * 4.0)));
    std::vector<Cell> sites;
    // These sites go in first, so the capitals are taken from them before any others. Whatever the
    // block could not hold is made up by the loop over the whole map.
    chooseSitesIn(grid, size, plan.ShownAtStart, std::min(wanted, plan.CitiesShownAtStart), random,
                  sites);
    for (int tries = 0; int(sites.size()) < wanted && tries < wanted * 400; ++tries) {
        // relax the spacing when the land is scarce
        double needed = spacing * (tries > wanted * 200 ? 0.5 : 1.0);
        Cell c{2 + random.below(std::max(1, size.width - 2)),
               2 + random.below(std::max(1, size.height - 2))};
        if (openGround(grid, c.x, c.y) && farFromAll(sites, c, needed))
            sites.push_back(c);
    }
    return sites;
}

// A four-connected path, so the road's joins run over the edges of the cells.
std::vector<Cell> roadPath(Cell from, Cell to) {
    // Both ends belong to the path, and it never leaves the rectangle they span, so two cells on
    // the map give a path on the map.
    std::vector<Cell> path{from};
    Cell at = from;
    while (at.x != to.x || at.y != to.y) {
        int dx = to.x - at.x, dy = to.y - at.y;
        // The products reduce to |dx| >= |dy|: the step follows the longer remaining distance, and
        // x on a tie. From (0,0) to (2,3) the path runs (0,1), (1,1), (1,2), (2,2), (2,3).
        if (std::abs(dx) * (std::abs(dy) + 1) >= std::abs(dy) * (std::abs(dx) + 1) && dx != 0)
            at.x += dx > 0 ? 1 : -1;
        else
            at.y += dy > 0 ? 1 : -1;
        path.push_back(at);
    }
    return path;
}

void buildRoads(TMapGrid& grid, const std::vector<Cell>& cities) {
    for (std::size_t i = 0; i < cities.size(); ++i) {
        // The city's own index means that no neighbour has been found yet; it remains so only when
        // there is a single city.
        std::size_t nearest = i;
        for (std::size_t j = 0; j < cities.size(); ++j)
            if (j != i && (nearest == i ||
                           distance(cities[i], cities[j]) < distance(cities[i], cities[nearest])))
                nearest = j;
        if (nearest == i || distance(cities[i], cities[nearest]) > 40)
            continue;
        std::vector<Cell> path = roadPath(cities[i], cities[nearest]);
        // The whole path is tested before any of it is painted, so a route that meets water leaves
        // no stub of road at the shore.
        bool dry = std::all_of(path.begin(), path.end(), [&](Cell c) {
            return !codes::WaterClass.contains(grid.GetBase(c.x, c.y));
        });
        if (dry)
            for (Cell c : path)
                grid.SetCell(c.x, c.y, codes::RoadBrush);
    }
}

// A cell near `city` that fits the kind: water for ships, dry land for the rest.
bool findPost(const TMapGrid& grid, PreviewSize size, Cell city, bool naval, RandomSource& random,
              Cell& post) {
    // Offsets run from -reach to reach, a 7 × 7 block for ships and 5 × 5 for the rest. Cells off
    // the map use up a try, and `post` is left untouched when all of them fail.
    for (int tries = 0; tries < 60; ++tries) {
        int reach = naval ? 3 : 2;
        Cell c{city.x + random.below(2 * reach + 1) - reach,
               city.y + random.below(2 * reach + 1) - reach};
        if (c.x < 1 || c.y < 1 || c.x > size.width || c.y > size.height)
            continue;
        if (codes::WaterClass.contains(grid.GetBase(c.x, c.y)) == naval) {
            post = c;
            return true;
        }
    }
    return false;
}

} // namespace

void PopulateScenario(Session& session, const PopulationPlan& plan, RandomSource& random) {
    TMapGrid& grid = session.Map;
    const PreviewSize size = session.Scn.mapSize();
    session.Cities.ClearCities();
    session.Armies.ClearArmies();

    std::vector<int> races;
    // Draws until the races are distinct. The cap at PlayerRaceCount is what lets the loop end,
    // since there are no more different numbers to draw.
    while (int(races.size()) < std::min(plan.Races, PlayerRaceCount)) {
        int race = 1 + random.below(PlayerRaceCount);
        if (std::find(races.begin(), races.end(), race) == races.end())
            races.push_back(race);
    }
    std::vector<Cell> sites = chooseCitySites(grid, size, plan, random);
    std::vector<Cell> cities;
    // Grows in step with `cities`, so one index names a city and its race even when some sites
    // were refused.
    std::vector<int> raceOf;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // the first cities are the capitals; every other joins the realm of the nearest one
        std::size_t realm = i;
        if (i >= races.size()) {
            // More sites than races exist once this branch is reached, so sites[k] is valid for
            // each race. A tie stays with the earlier capital.
            realm = 0;
            for (std::size_t k = 1; k < races.size(); ++k)
                if (distance(sites[i], sites[k]) < distance(sites[i], sites[realm]))
                    realm = k;
        }
        int race = races.empty() ? 0 : races[realm % races.size()];
        // Each attempt draws a new name and level for the same cell; after twelve refusals the
        // site stays without a city.
        for (int attempt = 0; attempt < 12; ++attempt) {
            std::string name = session.CityNames.RandomCityName(race, random);
            if (name.empty())
                name = "Город " + std::to_string(i + 1);
            // Capitals get 60..100, the other cities 5..54.
            std::uint8_t level =
                std::uint8_t(i < races.size() ? 60 + random.below(41) : 5 + random.below(50));
            bool coastal = grid.IsCoastal(sites[i].x, sites[i].y, size);
            if (session.Cities.AddCity(sites[i].x, sites[i].y, name, std::uint8_t(race + 1), level,
                                       coastal ? 1 : 0) == AddCityResult::Added) {
                // Painted only after the city list has accepted the city, so the map shows no city
                // that the list lacks.
                grid.SetCell(sites[i].x, sites[i].y, codes::City);
                cities.push_back(sites[i]);
                raceOf.push_back(race);
                break;
            }
        }
    }
    buildRoads(grid, cities);
    // The army loop takes i modulo the number of cities, which must not be zero.
    if (cities.empty())
        return;

    // land forces, aircraft and ships in turn
    const int kinds[] = {0, 3, 6, 1, 10, 2, 4, 11, 13, 7, 5, 12, 14, 9, 8};
    // Cities and kinds advance together: with 14 cities, i = 14 returns to the first city with
    // kind 8, a ship. A city without a fitting post costs one turn, and the limit of four turns
    // per army ends the loop when posts are scarce.
    for (int i = 0, made = 0; made < plan.Armies && i < plan.Armies * 4; ++i) {
        std::size_t c = std::size_t(i) % cities.size();
        std::uint8_t type = std::uint8_t(kinds[i % std::size(kinds)]);
        bool naval = type >= 6 && type <= 12;
        Cell post{};
        if (!findPost(grid, size, cities[c], naval, random, post))
            continue;
        const TUnitTypeRec& unitType = session.UnitTypes.at(type);
        if (session.Armies.AddArmy(type, std::uint8_t(raceOf[c]), post.x, post.y, unitType.Stat16(),
                                   MakeArmyName(session.NameParts, random)) != AddArmyResult::Added)
            break;
        // The new army is reached through the current count, so nothing may add or remove armies
        // between AddArmy and this line.
        TArmyRec& army = session.Armies.at(session.Armies.Count);
        army.setStat8(unitType.Stat8());
        army.setLevel(std::uint8_t(1 + random.below(4)));
        ++made;
    }
}

} // namespace terravik
