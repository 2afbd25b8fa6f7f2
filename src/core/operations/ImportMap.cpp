/*
 * Turns a picture into a new map, one cell per pixel. The picture is checked first, so a refusal
 * leaves the session as it was. After that the grid is filled with land, the pixels write the
 * layers directly, and the scenario's size, texts, tables and view are reset around the two calls
 * to the window. The terrain pass and the previews come last, since they work from the finished
 * layers.
 */
#include "core/operations/ImportMap.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/editing/MapPasses.h"
#include "core/map/CellCodes.h"

namespace terravik {

namespace {

// The tiles the import writes: the mountain, forest and desert codes are variety tiles, not
// the brush's plain codes.
constexpr std::uint8_t ImportedMountains = 105;
constexpr std::uint8_t ImportedForest = 69;
constexpr std::uint8_t ImportedDesert = 47;
// Tolerances for ColourNear: water and mountains must match exactly, the other three colours
// within 20.
constexpr int ExactMatch = 0;
constexpr int LooseMatch = 20;

Status checkPicture(const std::optional<PicturePixels>& picture) {
    if (!picture)
        return Error(NoPictureMessage);
    const PicturePixels& p = *picture;
    if (Status fits = checkPictureFits(p.file, p.width, p.height); !fits)
        return fits;
    // The import reads one pixel for each cell, so a picture of 100 by 50 must hold 5000 of them.
    if (p.pixels.size() != std::size_t(p.width) * std::size_t(p.height))
        return Error(describeFile(p.file) +
                     INTERFACE_TEXT("core", ": рисунок прочитан не полностью"));
    return {};
}

// The first test that holds decides; a pixel matching none leaves the land alone.
void importPixel(TMapGrid& map, int x, int y, ColourValue c, const ImportColours& colours) {
    // A river goes into the overlay and leaves the land under it; the other matches replace the
    // base.
    std::size_t cell = TMapGrid::cellIndex(x, y);
    if (ColourNear(c, colours.water, ExactMatch))
        map.Base[cell] = codes::Water;
    else if (ColourNear(c, colours.mountains, ExactMatch))
        map.Base[cell] = ImportedMountains;
    else if (ColourNear(c, colours.rivers, LooseMatch))
        map.Overlay[cell] = codes::River;
    else if (ColourNear(c, colours.forests, LooseMatch))
        map.Base[cell] = ImportedForest;
    else if (ColourNear(c, colours.deserts, LooseMatch))
        map.Base[cell] = ImportedDesert;
}

} // namespace

Status ImportMap(Session& session, const ImportColours& colours,
                 const std::optional<PicturePixels>& picture, ImportWindow& window) {
    if (Status fits = checkPicture(picture); !fits)
        return fits;
    const PicturePixels& p = *picture;
    TMapGrid& map = session.Map;
    map.NewMap(p.width, p.height, codes::Land, {p.width, p.height});
    // Straight into the layers: the previews are rebuilt once at the end.
    for (int x = 1; x <= p.width; ++x)
        for (int y = 1; y <= p.height; ++y)
            importPixel(map, x, y, p.at(x - 1, y - 1), colours);

    ScenarioState& scn = session.Scn;
    scn.MapW = p.width;
    scn.MapH = p.height;
    scn.ScnMoney = DefaultMoney;
    scn.ScnDescription = DefaultDescription;
    scn.ScnAuthor = DefaultAuthor;
    session.View.CellX = session.View.CellY = 1;
    // Toggled while ViewX and ViewY still hold the old origin, as an exclusive-or drawing goes
    // away only when repeated in the same place.
    window.toggleMinimapFrame();
    session.Armies.ClearArmies();
    session.Cities.ClearCities();
    window.resetScrollBars();
    session.View.ViewX = session.View.ViewY = 1;
    MapPasses terrain = wholeMapPasses(map);
    // Only the terrain pass runs, so river cells keep the code importPixel gave them.
    terrain.rivers = terrain.roads = false;
    RenderPasses(map, session.TileRules, session.Random, terrain);
    map.RebuildPreviews(scn.mapSize());
    return {};
}

} // namespace terravik
