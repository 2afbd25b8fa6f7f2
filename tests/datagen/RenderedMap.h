#pragma once

#include "core/common/RandomSource.h"
#include "core/map/MapGrid.h"
#include "core/rules/TileRules.h"

#include <QImage>
#include <memory>
#include <string>
#include <vector>

namespace terravik::datagen::tests {

// The shipped rules and sheets, and a map that the editor's own passes render with them.
class RenderedMap {
public:
    RenderedMap(int width, int height, std::uint8_t fill);
    explicit RenderedMap(const TMapGrid& grid);

    TMapGrid& grid() { return *m_grid; }
    const TMapGrid& grid() const { return *m_grid; }
    void paint(int x, int y, std::uint16_t code) { m_grid->SetCell(x, y, code); }
    // The terrain, river and road passes over the whole map, as the editor runs them.
    void renderTerrain();
    void renderRivers();
    void renderRoads();
    void renderAll();

    // What the view draws for a cell: its ground tile, the river over it, the road over that.
    QImage cellPicture(int x, int y) const;

    // The places where two side-by-side cells do not meet: pixel categories (sea, grass,
    // other) along the shared edge differ, leaving `margin` pixels at either end to the
    // corners. Empty when every edge of the map meets.
    std::vector<std::string> seams(int margin = 1) const;

private:
    std::unique_ptr<TMapGrid> m_grid;
    RandomSource m_random;
};

const TileRuleTable& shippedRules();
QImage terrainTileImage(int code);
QImage roadTileImage(int tile);

enum class Look { Sea, Grass, Other };
Look lookOf(QRgb pixel);

} // namespace terravik::datagen::tests
