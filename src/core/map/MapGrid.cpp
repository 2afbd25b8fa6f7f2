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

namespace {

// What storing each code of a block does, looked up by its index, in masks that let every cell
// go through the same steps: a layer byte becomes (byte & keep) | put, and so does a preview
// pixel. An index without a code keeps everything. Each entry holds its keep and its put, so
// that a cell costs one lookup a layer.
struct CodeEffects {
    // keep in the low byte, put in the high one
    std::array<std::uint16_t, 256> road, river, base;
    // keep in the low half, put in the high one
    std::array<std::uint64_t, 256> colour;
    bool roads = false, rivers = false, ground = false;

    explicit CodeEffects(std::span<const std::uint16_t> codes) {
        road.fill(0xFF);
        river.fill(0xFF);
        base.fill(0xFF);
        colour.fill(0xFFFFFFFFu);
        auto put = [](std::uint8_t byte) { return std::uint16_t(byte << 8); };
        for (std::size_t i = 0; i < codes.size() && i < CodeBlock::NoCode; ++i) {
            std::uint16_t code = codes[i];
            if (code == codes::RoadBrush) {
                roads = true;
                road[i] = put(codes::RoadMark);
            } else if (codes::isRiverCode(code)) {
                rivers = true;
                river[i] = put(std::uint8_t(code));
            } else {
                ground = true;
                base[i] = put(std::uint8_t(code & 0xFF));
                colour[i] = std::uint64_t(ColourOfCode[code & 0xFF]) << 32;
            }
        }
    }
    void paint(Rgb& pixel, std::uint8_t index) const {
        const std::uint64_t effect = colour[index];
        pixel = (pixel & Rgb(effect)) | Rgb(effect >> 32);
    }
    // paint() with a, b, c and d in turn, worked out side by side instead of one after another.
    Rgb paintFour(Rgb pixel, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) const {
        const std::uint64_t ea = colour[a], eb = colour[b], ec = colour[c], ed = colour[d];
        const Rgb keepD = Rgb(ed), keepCD = Rgb(ec) & keepD, keepBCD = Rgb(eb) & keepCD;
        return (pixel & Rgb(ea) & keepBCD) | (Rgb(ea >> 32) & keepBCD) | (Rgb(eb >> 32) & keepCD) |
               (Rgb(ec >> 32) & keepD) | Rgb(ed >> 32);
    }
};

} // namespace

void TMapGrid::SetCells(const CodeBlock& block) {
    if (block.lastColumn < block.firstColumn || block.lastRow < block.firstRow)
        return;
    const CodeEffects effects(block.codes);
    const int rows = block.lastRow - block.firstRow + 1;
    // One layer at a time, and only the layers some code goes to: a rendering pass's tiles
    // are mostly of one kind. Storing the ground codes notes the columns that took one, the
    // only columns whose preview pixels can change.
    const int columns = block.lastColumn - block.firstColumn + 1;
    std::vector<std::uint8_t> groundInColumn(std::size_t(columns), 0);
    auto storeLayer = [&](Layer& layer, const std::array<std::uint16_t, 256>& effect,
                          std::uint8_t* written) {
        const std::uint8_t* index = block.indices;
        for (int c = 0; c < columns; ++c) {
            std::uint8_t* cell = layer.data() + cellIndex(block.firstColumn + c, block.firstRow);
            std::uint8_t stored = 0;
            for (int r = 0; r < rows; ++r, ++index) {
                const std::uint16_t e = effect[*index];
                cell[r] = std::uint8_t((cell[r] & e) | (e >> 8));
                stored |= std::uint8_t(~e);
            }
            if (written != nullptr)
                written[c] = stored;
        }
    };
    if (effects.roads)
        storeLayer(Road, effects.road, nullptr);
    if (effects.rivers)
        storeLayer(Overlay, effects.river, nullptr);
    if (!effects.ground)
        return;
    storeLayer(Base, effects.base, groundInColumn.data());

    // The previews column by column. Down a column the pixels lie a row apart, so the columns
    // are walked a band of rows at a time, the band's pixel rows few enough to stay in the
    // cache from one column to the next. Each cell has a pixel of its own here.
    constexpr int BandRows = 64;
    auto paintColumns = [&](RgbPicture& picture) {
        const int lastColumn = std::min(block.lastColumn, picture.width() - 1);
        const int lastRow = std::min(block.lastRow, picture.height() - 1);
        const std::size_t width = std::size_t(picture.width());
        for (int top = block.firstRow; top <= lastRow; top = (top / BandRows + 1) * BandRows) {
            const int bottom = std::min(lastRow, (top / BandRows + 1) * BandRows - 1);
            for (int x = block.firstColumn; x <= lastColumn; ++x) {
                if (groundInColumn[std::size_t(x - block.firstColumn)] == 0)
                    continue;
                const std::uint8_t* index = block.indices +
                                            std::size_t(x - block.firstColumn) * std::size_t(rows) +
                                            std::size_t(top - block.firstRow);
                Rgb* column = picture.data() + x;
                for (int y = top; y <= bottom; ++y, ++index) {
                    const std::uint8_t i = *index;
                    effects.paint(column[std::size_t(y) * width], i);
                }
            }
        }
    };
    paintColumns(FullPreview);
    if (!HalfScale) {
        paintColumns(SmallPreview);
        return;
    }
    // The half-size minimap: four cells share a pixel and the last one written in the scan's
    // order wins, the left column's cells before the right one's, the upper before the lower.
    // Each pixel is worked out in a register and stored once. Pixels whose four cells all lie
    // in the block go without a test; those along its edges take the cells it has.
    const int lastColumn = std::min(block.lastColumn, 2 * SmallPreview.width() - 1);
    const int lastRow = std::min(block.lastRow, 2 * SmallPreview.height() - 1);
    if (lastColumn < block.firstColumn || lastRow < block.firstRow)
        return;
    const std::size_t width = std::size_t(SmallPreview.width());
    // Cell (x, y) of the block is columnOf(x)[y - firstRow].
    auto columnOf = [&](int x) {
        return block.indices + std::size_t(x - block.firstColumn) * std::size_t(rows);
    };
    auto hasGround = [&](int x) {
        return x >= block.firstColumn && x <= lastColumn &&
               groundInColumn[std::size_t(x - block.firstColumn)] != 0;
    };
    const int firstWholeRow = (block.firstRow + 1) / 2, lastWholeRow = (lastRow - 1) / 2;
    for (int px = block.firstColumn / 2; px <= lastColumn / 2; ++px) {
        const int left = 2 * px, right = 2 * px + 1;
        if (!hasGround(left) && !hasGround(right))
            continue;
        Rgb* column = SmallPreview.data() + px;
        auto edgePixel = [&](int py) {
            Rgb pixel = column[std::size_t(py) * width];
            for (int x = std::max(left, block.firstColumn); x <= std::min(right, lastColumn); ++x)
                for (int y = std::max(2 * py, block.firstRow); y <= std::min(2 * py + 1, lastRow);
                     ++y)
                    effects.paint(pixel, columnOf(x)[y - block.firstRow]);
            column[std::size_t(py) * width] = pixel;
        };
        if (left < block.firstColumn || right > lastColumn) {
            for (int py = block.firstRow / 2; py <= lastRow / 2; ++py)
                edgePixel(py);
            continue;
        }
        if (block.firstRow % 2 != 0)
            edgePixel(block.firstRow / 2);
        const std::uint8_t* leftCells = columnOf(left) + (2 * firstWholeRow - block.firstRow);
        const std::uint8_t* rightCells = leftCells + rows;
        for (int py = firstWholeRow; py <= lastWholeRow; ++py, leftCells += 2, rightCells += 2) {
            Rgb& pixel = column[std::size_t(py) * width];
            pixel =
                effects.paintFour(pixel, leftCells[0], leftCells[1], rightCells[0], rightCells[1]);
        }
        if (lastRow % 2 == 0)
            edgePixel(lastRow / 2);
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
