/*
 * Draws the terrain bitmap: the catalogue gives each code's ground, foreign sides and variant, the
 * matching drawing routine paints the tile, and the tile goes into the slot numbered by its code.
 * Each tile has its own random source, so none depends on the tiles drawn before it.
 */
#include "DataWriters.h"
#include "SheetGeometry.h"
#include "TerrainArt.h"

namespace terravik::datagen {

namespace {

// Codes that no class owns: a flat dark stone, so a stray code shows on the map.
QImage drawUnusedTile(Rng& rng) {
    QImage tile = blankTile(qRgb(92, 92, 96));
    speckle(tile, qRgb(92, 92, 96), 5, rng);
    return tile;
}

} // namespace

QImage drawTerrainTile(int code) {
    // The seed depends on the code alone, 17 for code 0 and 7936 for code 1, so a tile drawn
    // singly equals the one on the sheet.
    Rng rng(std::uint64_t(code) * 7919 + 17);
    TerrainTile what = terrainTile(code);
    switch (what.ground) {
    case Ground::Water:
        return drawWaterTile(what.foreign, what.variant, rng);
    case Ground::Land:
        return drawLandTile(what.variant, rng);
    case Ground::City:
        return drawCityTile(rng);
    case Ground::Desert:
        return drawDesertTile(what.foreign, what.variant, rng);
    case Ground::Forest:
        return drawForestTile(what.foreign, what.variant, rng);
    case Ground::Arctic:
        return drawArcticTile(what.foreign, what.variant, rng);
    case Ground::Mountains:
        return drawMountainTile(what.foreign, what.variant, rng);
    case Ground::River:
        return drawRiverTile(riverPiece(code), rng);
    case Ground::Unused:
        break;
    }
    return drawUnusedTile(rng);
}

Status writeTerrainSheet(const std::filesystem::path& folder) {
    QImage sheet = blankSheet(TerrainSheetRows, TerrainSheetColumns);
    for (int code = 0; code < TerrainSheetRows * TerrainSheetColumns; ++code)
        placeTile(sheet, TerrainSheetColumns, code, drawTerrainTile(code));
    return saveBitmap(sheet, folder / "terrain.bmp");
}

} // namespace terravik::datagen
