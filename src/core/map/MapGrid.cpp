#include "core/map/MapGrid.h"

#include "core/map/CellCodes.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr Rgb CityColour = rgb(255, 0, 0);
constexpr Rgb Black = rgb(0, 0, 0);

constexpr Rgb classColour(std::uint8_t code) {
    if (code == codes::City)
        return CityColour;
    if (codes::WaterClass.contains(code))
        return rgb(0, 0, 255);
    if (codes::LandClass.contains(code))
        return rgb(0, 160, 0);
    if (codes::DesertClass.contains(code))
        return rgb(255, 255, 0);
    if (codes::ArcticClass.contains(code))
        return rgb(255, 255, 255);
    if (codes::ForestClass.contains(code))
        return rgb(0, 128, 0);
    if (codes::MountainClass.contains(code))
        return rgb(128, 128, 128);
    return Black;
}

// Looked up on every ground write of the rendering passes.
constexpr std::array<Rgb, 256> colourTable() {
    std::array<Rgb, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[std::size_t(code)] = classColour(std::uint8_t(code));
    return table;
}

constexpr std::array<Rgb, 256> ColourOfCode = colourTable();

} // namespace

Rgb colourOfCode(std::uint8_t code) {
    return ColourOfCode[code];
}

Rgb TMapGrid::CellColour(int x, int y) const {
    return colourOfCode(GetBase(x, y));
}

void TMapGrid::SetCell(int x, int y, std::uint16_t code) {
    if (!inRoom(x, y))
        return;
    std::size_t cell = cellIndex(x, y);
    if (code == codes::RoadBrush) {
        Road[cell] = codes::RoadMark;
        return;
    }
    if (codes::isRiverCode(code)) {
        Overlay[cell] = static_cast<std::uint8_t>(code);
        return;
    }
    Base[cell] = static_cast<std::uint8_t>(code & 0xFF);
    Rgb colour = ColourOfCode[Base[cell]];
    if (HalfScale)
        SmallPreview.setPixel(x / 2, y / 2, colour);
    else
        SmallPreview.setPixel(x, y, colour);
    FullPreview.setPixel(x, y, colour);
}

void TMapGrid::NewMap(int width, int height, std::uint8_t fill, PreviewSize previews) {
    X = width;
    Y = height;
    Base.fill(fill);
    Overlay.fill(0);
    Road.fill(0);
    RebuildPreviews(previews);
}

Rgb TMapGrid::sampledColour(int x, int y) const {
    Rgb colour = ColourOfCode[Base[cellIndex(x, y)]];
    if (colour != Black)
        return colour;
    for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        if (GetBase(x + dx, y + dy) == codes::City)
            return CityColour;
    return colour;
}

namespace {

// The previews are drawn in the memory the old pictures had, every pixel set once: a cell's
// colour where a cell reaches the pixel, the colour of a new picture where none does.

// Cell (x, y) is pixel (x, y). The layer runs column by column and the picture row by row,
// so the cells are taken in bands of columns: both are then walked in order.
void drawCellPerPixel(RgbPicture& picture, const TMapGrid::Layer& base, int columns, int rows) {
    constexpr int Band = 16;
    int width = picture.width();
    int lastX = std::min(columns, width - 1);
    int lastY = std::min(rows, picture.height() - 1);
    Rgb* pixels = picture.data();
    auto row = [&](int y) { return pixels + std::size_t(y) * std::size_t(width); };
    for (int y = 0; y < picture.height(); ++y) {
        if (y < 1 || y > lastY) {
            std::fill(row(y), row(y) + width, ButtonFace);
            continue;
        }
        row(y)[0] = ButtonFace;
        std::fill(row(y) + std::max(lastX + 1, 1), row(y) + width, ButtonFace);
    }
    for (int firstX = 1; firstX <= lastX; firstX += Band) {
        int bandEnd = std::min(lastX, firstX + Band - 1);
        for (int y = 1; y <= lastY; ++y) {
            Rgb* line = row(y);
            const std::uint8_t* cell = base.data() + TMapGrid::cellIndex(firstX, y);
            for (int x = firstX; x <= bandEnd; ++x, cell += GridRows)
                line[x] = ColourOfCode[*cell];
        }
    }
}

} // namespace

void TMapGrid::RebuildPreviews(PreviewSize previews) {
    int columns = X < GridColumns ? X : GridColumns;
    int rows = Y < GridRows ? Y : GridRows;
    FullPreview.resizeForDrawing(previews.width, previews.height);
    drawCellPerPixel(FullPreview, Base, columns, rows);

    HalfScale = X > 201;
    if (!HalfScale) {
        // At full scale the minimap's picture is the big map's.
        SmallPreview = FullPreview;
        return;
    }
    // Pixel (p, q) shows cell (2p + 1, 2q + 1); a cell of no class shows a city beside it.
    SmallPreview.resizeForDrawing(previews.width / 2, previews.height / 2);
    int width = SmallPreview.width();
    int reached = std::min(width, (columns + 1) / 2);
    Rgb* pixel = SmallPreview.data();
    for (int q = 0; q < SmallPreview.height(); ++q, pixel += width) {
        int y = 2 * q + 1;
        if (y > rows) {
            std::fill(pixel, pixel + width, ButtonFace);
            continue;
        }
        const std::uint8_t* cell = Base.data() + cellIndex(1, y);
        for (int p = 0; p < reached; ++p, cell += 2 * GridRows) {
            Rgb colour = ColourOfCode[*cell];
            pixel[p] = colour != Black ? colour : sampledColour(2 * p + 1, y);
        }
        std::fill(pixel + reached, pixel + width, ButtonFace);
    }
}

void TMapGrid::ClearPreview() {
    SmallPreview.fill(ButtonFace);
}

bool TMapGrid::IsCoastal(int x, int y, PreviewSize mapSize) const {
    for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j)
            if (i >= 1 && j >= 1 && i <= mapSize.width && j <= mapSize.height &&
                codes::WaterClass.contains(GetBase(i, j)))
                return true;
    return false;
}

} // namespace terravik
