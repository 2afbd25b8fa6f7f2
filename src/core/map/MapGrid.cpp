#include "core/map/MapGrid.h"

#include "core/map/CellCodes.h"
#include "core/map/PreviewShades.h"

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
    SetBase(x, y, static_cast<std::uint8_t>(code & 0xFF));
}

void TMapGrid::SetBase(int x, int y, std::uint8_t code) {
    if (!inRoom(x, y))
        return;
    Base[cellIndex(x, y)] = code;
    Rgb colour = ColourOfCode[code];
    if (HalfScale)
        SmallPreview.setPixel(x / 2, y / 2, colour);
    else
        SmallPreview.setPixel(x, y, colour);
    FullPreview.setPixel(x, y, colour);
}

namespace {

// The preview colours as shades: the palette holds each colour a code can show once.
struct CodeShades {
    ShadePalette palette{};
    std::array<std::uint8_t, 256> ofCode{};
    int colours = 0;
};

constexpr CodeShades codeShades() {
    CodeShades shades;
    for (int code = 0; code < 256; ++code) {
        const Rgb colour = ColourOfCode[std::size_t(code)];
        int shade = 0;
        while (shade < shades.colours && shades.palette[std::size_t(shade)] != colour)
            ++shade;
        if (shade == shades.colours) {
            if (shade < KeepShade)
                shades.palette[std::size_t(shade)] = colour;
            ++shades.colours;
        }
        shades.ofCode[std::size_t(code)] = std::uint8_t(shade);
    }
    return shades;
}

constexpr CodeShades ShadeOfCode = codeShades();
static_assert(ShadeOfCode.colours <= KeepShade, "the previews show more colours than shades hold");

// What storing each code of a block does to each layer, looked up by its index, in masks that
// let every cell go through the same steps. An index without a code keeps everything. Roads
// and rivers have no preview: their entries take shade 0 where they write.
struct CodeEffects {
    StoreEffects road, river, base;
    bool roads = false, rivers = false, ground = false;

    explicit CodeEffects(std::span<const std::uint16_t> codes) {
        auto entry = [](std::uint8_t put, std::uint8_t shade) {
            return std::uint32_t(shade) << 16 | std::uint32_t(put) << 8;
        };
        const std::size_t count = std::min(codes.size(), std::size_t(CodeBlock::NoCode));
        for (std::size_t i = 0; i < count; ++i) {
            roads |= codes[i] == codes::RoadBrush;
            rivers |= codes::isRiverCode(codes[i]);
            ground |= codes[i] != codes::RoadBrush && !codes::isRiverCode(codes[i]);
        }
        // Only the tables of layers some code goes to are read.
        const std::uint32_t keep = entry(0, KeepShade) | 0xFF;
        if (roads)
            road.fill(keep);
        if (rivers)
            river.fill(keep);
        if (ground)
            base.fill(keep);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t code = codes[i];
            if (code == codes::RoadBrush) {
                road[i] = entry(codes::RoadMark, 0);
            } else if (codes::isRiverCode(code)) {
                river[i] = entry(std::uint8_t(code), 0);
            } else {
                const std::uint8_t byte = std::uint8_t(code & 0xFF);
                base[i] = entry(byte, ShadeOfCode.ofCode[byte]);
            }
        }
    }
};

// The block's ground codes are stored a strip of columns at a time, their shades noted
// beside them, and the previews painted from the shades while the strip is in the cache.
// Strips start at an even column, so that the two columns of a half-size pixel lie in one
// strip.
constexpr int StripColumns = 32;
constexpr std::size_t StripStride = GridRows + 2;
constexpr std::size_t HalvedStride = GridRows / 2 + 1;

// The shades of a strip, column by column from an even row `top` on, so that the two rows of
// a half-size pixel lie side by side: cell (stripLeft + c, y) is column(c)[y - top]. Cells of
// the strip out of the block, and the rows just above and below it, keep their pixels.
struct ShadeStrip {
    int top;
    std::array<std::uint8_t, StripColumns * StripStride> shades;

    std::uint8_t* column(int c) { return shades.data() + std::size_t(c) * StripStride; }
    ShadeColumns block(int firstColumn, int columns, int firstRow, int rows) const {
        return {shades.data() + std::size_t(firstColumn) * StripStride +
                    std::size_t(firstRow - top),
                StripStride, columns, rows};
    }
};

} // namespace

void TMapGrid::SetCells(const CodeBlock& block) {
    if (block.lastColumn < block.firstColumn || block.lastRow < block.firstRow)
        return;
    const CodeEffects effects(block.codes);
    const int rows = block.lastRow - block.firstRow + 1;
    // One layer at a time, and only the layers some code goes to: a rendering pass's tiles
    // are mostly of one kind.
    const ShadeMoves moves = fastestShadeMoves();
    const int indexCount = int(block.codes.size());
    auto storeLayer = [&](Layer& layer, const StoreEffects& effect) {
        const ColumnStore store(effect, indexCount, moves);
        const std::uint8_t* index = block.indices;
        for (int x = block.firstColumn; x <= block.lastColumn; ++x, index += rows)
            store.store(layer.data() + cellIndex(x, block.firstRow), nullptr, index, rows);
    };
    if (effects.roads)
        storeLayer(Road, effects.road);
    if (effects.rivers)
        storeLayer(Overlay, effects.river);
    if (!effects.ground)
        return;

    const ShadePalette& palette = ShadeOfCode.palette;
    const ColumnStore ground(effects.base, indexCount, moves);
    ShadeStrip strip;
    strip.top = block.firstRow & ~1;
    // Rows top .. lastRow + 1 of a strip's column.
    const std::size_t columnLength = std::size_t(block.lastRow - strip.top + 2);
    // Each cell has a pixel of its own: pixel (x, y) shows cell (x, y).
    auto paintFullSize = [&](RgbPicture& picture, int first, int last, int stripLeft) {
        paintShades(picture, first, block.firstRow,
                    strip.block(first - stripLeft, last - first + 1, block.firstRow, rows), palette,
                    moves);
    };
    // The half-size minimap: pixel (p, q) shows the last written of the cells (2p, 2q),
    // (2p, 2q + 1), (2p + 1, 2q) and (2p + 1, 2q + 1), in that order.
    std::array<std::uint8_t, StripColumns / 2 * HalvedStride> halved;
    auto paintHalfSize = [&](int first, int last, int stripLeft) {
        const int right = std::min(last, 2 * SmallPreview.width() - 1);
        const int bottom = std::min(block.lastRow, 2 * SmallPreview.height() - 1);
        if (right < first || bottom < block.firstRow)
            return;
        const int left = first / 2, pixelColumns = right / 2 - left + 1;
        const int top = block.firstRow / 2, pixelRows = bottom / 2 - top + 1;
        for (int p = 0; p < pixelColumns; ++p)
            halveShades(halved.data() + std::size_t(p) * HalvedStride,
                        strip.column(2 * (left + p) - stripLeft),
                        strip.column(2 * (left + p) + 1 - stripLeft), pixelRows, moves);
        paintShades(SmallPreview, left, top, {halved.data(), HalvedStride, pixelColumns, pixelRows},
                    palette, moves);
    };
    for (int stripLeft = block.firstColumn & ~1; stripLeft <= block.lastColumn;
         stripLeft += StripColumns) {
        const int first = std::max(stripLeft, block.firstColumn);
        const int last = std::min(stripLeft + StripColumns - 1, block.lastColumn);
        bool shaded = false;
        for (int c = 0; c < StripColumns; ++c) {
            const int x = stripLeft + c;
            std::uint8_t* shade = strip.column(c);
            if (x < first || x > last) {
                std::fill_n(shade, columnLength, KeepShade);
                continue;
            }
            shade[0] = KeepShade;
            shade[columnLength - 1] = KeepShade;
            shade += block.firstRow - strip.top;
            const std::uint8_t* index =
                block.indices + std::size_t(x - block.firstColumn) * std::size_t(rows);
            shaded |= ground.store(Base.data() + cellIndex(x, block.firstRow), shade, index, rows);
        }
        // A strip without a ground write leaves its pixels as they are.
        if (!shaded)
            continue;
        paintFullSize(FullPreview, first, last, stripLeft);
        if (HalfScale)
            paintHalfSize(first, last, stripLeft);
        else
            paintFullSize(SmallPreview, first, last, stripLeft);
    }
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
    // A picture without pixels has no column 0 to blank.
    if (width == 0)
        return;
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
    HalfScale = X > 201;
    drawPreviews(previews, FullPreview, SmallPreview);
}

void TMapGrid::drawPreviews(PreviewSize previews, RgbPicture& full, RgbPicture& small) const {
    int columns = X < GridColumns ? X : GridColumns;
    int rows = Y < GridRows ? Y : GridRows;
    full.resizeForDrawing(previews.width, previews.height);
    drawCellPerPixel(full, Base, columns, rows);

    if (X <= 201) {
        // At full scale the minimap's picture is the big map's.
        small = full;
        return;
    }
    // Pixel (p, q) shows cell (2p + 1, 2q + 1); a cell of no class shows a city beside it.
    small.resizeForDrawing(previews.width / 2, previews.height / 2);
    int width = small.width();
    int reached = std::min(width, (columns + 1) / 2);
    Rgb* pixel = small.data();
    for (int q = 0; q < small.height(); ++q, pixel += width) {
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

bool TMapGrid::previewsAsRebuilt(PreviewSize previews) const {
    if (HalfScale != (X > 201))
        return false;
    RgbPicture full;
    RgbPicture small;
    drawPreviews(previews, full, small);
    return full == FullPreview && small == SmallPreview;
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
