/*
 * Renders a map with the real passes and the generated tiles, then looks for edges where
 * neighbouring cells do not match. The passes change the grid's codes; cellPicture turns the codes
 * of one cell into pixels, and seams compares those pictures through lookOf. Rules and tiles are
 * loaded on first use and kept for the whole run, so maps share them while each owns its grid and
 * random source.
 */
#include "RenderedMap.h"

#include "GeneratedData.h"
#include "core/editing/RenderArea.h"
#include "core/editing/RenderRivers.h"
#include "core/editing/RenderRoads.h"
#include "core/editing/RenderTerrain.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <sstream>

namespace terravik::datagen::tests {

namespace {

// The view draws rivers and roads with white transparent.
void drawMasked(QImage& onto, const QImage& tile) {
    // Only the colour bits are compared, so alpha cannot make a white pixel count as drawn.
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if ((tile.pixel(x, y) & 0xFFFFFF) != (White & 0xFFFFFF))
                onto.setPixel(x, y, tile.pixel(x, y));
}

} // namespace

const TileRuleTable& shippedRules() {
    static const TileRuleTable table = [] {
        auto read = ReadTileRules(GeneratedData::instance().folder() / "Icons.how");
        EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.message());
        // A failed read is reported once and leaves an empty table, so later tests still run but
        // without rules.
        return read.ok() ? *read : TileRuleTable{};
    }();
    return table;
}

QImage terrainTileImage(int code) {
    static const std::vector<QImage> tiles = [] {
        const QImage sheet = GeneratedData::instance().sheet("terrain.bmp");
        std::vector<QImage> out;
        for (int i = 0; i < 180; ++i)
            out.push_back(GeneratedData::tile(sheet, 20, i));
        return out;
    }();
    // The modulo folds larger codes back onto the 180 tiles: 185 shows tile 5.
    return tiles[std::size_t(code % 180)];
}

QImage roadTileImage(int tile) {
    static const std::vector<QImage> tiles = [] {
        const QImage sheet = GeneratedData::instance().sheet("Roads.bmp");
        std::vector<QImage> out;
        for (int i = 0; i < 160; ++i)
            out.push_back(GeneratedData::tile(sheet, 20, i));
        return out;
    }();
    return tiles[std::size_t(tile % 160)];
}

// Coarse on purpose of comparison: shades within a category count as equal. (40, 90, 150) is Sea
// as 150 > 100; (90, 130, 60) is Grass as 130 exceeds both 120 and 90; a grey is Other.
Look lookOf(QRgb p) {
    if (qBlue(p) > qRed(p) + 60)
        return Look::Sea;
    if (qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30)
        return Look::Grass;
    return Look::Other;
}

RenderedMap::RenderedMap(int width, int height, std::uint8_t fill)
    : m_grid(std::make_unique<TMapGrid>()) {
    m_grid->NewMap(width, height, fill, {width, height});
    // The fixed seed makes the river pass draw the same random sequence in every run.
    m_random.seed(7);
}

// Works on a copy, so the passes run on this object's own grid and not on the caller's.
RenderedMap::RenderedMap(const TMapGrid& grid) : m_grid(std::make_unique<TMapGrid>(grid)) {
    m_random.seed(7);
}

void RenderedMap::renderTerrain() {
    RenderTerrain(*m_grid, shippedRules(), wholeMapArea(*m_grid));
}

void RenderedMap::renderRivers() {
    RenderRivers(*m_grid, shippedRules(), wholeMapArea(*m_grid), wholeMapArea(*m_grid), m_random);
}

void RenderedMap::renderRoads() {
    RenderRoads(*m_grid, shippedRules(), wholeMapArea(*m_grid));
}

void RenderedMap::renderAll() {
    renderTerrain();
    renderRivers();
    renderRoads();
}

QImage RenderedMap::cellPicture(int x, int y) const {
    // QImage copies on write, so painting rivers and roads over this picture leaves the cached
    // tile unchanged.
    QImage picture = terrainTileImage(m_grid->GetBase(x, y));
    // Code 0 means no river here, and likewise no road below; it must not be drawn as tile 0.
    if (int river = m_grid->GetOverlay(x, y); river != 0)
        drawMasked(picture, terrainTileImage(river));
    if (int road = m_grid->GetRoad(x, y); road != 0)
        drawMasked(picture, roadTileImage(road));
    return picture;
}

std::vector<std::string> RenderedMap::seams(int margin) const {
    std::vector<std::string> found;
    const TMapGrid& g = *m_grid;
    for (int x = 1; x <= g.X; ++x)
        for (int y = 1; y <= g.Y; ++y) {
            const QImage here = cellPicture(x, y);
            // Looking only right (step 0) and down (step 1) visits each shared edge once; cells in
            // the last column or row skip the neighbour beyond the map.
            for (int step = 0; step < 2; ++step) {
                int nx = x + (step == 0), ny = y + (step == 1);
                if (nx > g.X || ny > g.Y)
                    continue;
                const QImage there = cellPicture(nx, ny);
                int differing = 0;
                // With a margin of 1 this compares pixels 1 to 27 of the 29, column 28 against the
                // neighbour's column 0, or row 28 against its row 0.
                for (int i = margin; i < 29 - margin; ++i) {
                    QRgb a = step == 0 ? here.pixel(28, i) : here.pixel(i, 28);
                    QRgb b = step == 0 ? there.pixel(0, i) : there.pixel(i, 0);
                    differing += lookOf(a) != lookOf(b);
                }
                // A single differing pixel is enough to report the edge.
                if (differing > 0) {
                    std::ostringstream text;
                    // The int casts keep byte-sized codes from being printed as characters.
                    text << "(" << x << "," << y << ") code " << int(g.GetBase(x, y)) << "/"
                         << int(g.GetOverlay(x, y)) << " against (" << nx << "," << ny << ") code "
                         << int(g.GetBase(nx, ny)) << "/" << int(g.GetOverlay(nx, ny)) << ": "
                         << differing << " pixels";
                    found.push_back(text.str());
                }
            }
        }
    return found;
}

} // namespace terravik::datagen::tests
