#include "core/map/MapGrid.h"

#include "core/map/CellCodes.h"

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
    Rgb colour = CellColour(x, y);
    if (colour != Black)
        return colour;
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        if (GetBase(x + dx, y + dy) == codes::City)
            return CityColour;
    return colour;
}

void TMapGrid::RebuildPreviews(PreviewSize previews) {
    int columns = X < GridColumns ? X : GridColumns;
    int rows = Y < GridRows ? Y : GridRows;
    FullPreview = RgbPicture(previews.width, previews.height);
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y)
            FullPreview.setPixel(x, y, CellColour(x, y));

    HalfScale = X > 201;
    if (HalfScale) {
        SmallPreview = RgbPicture(previews.width / 2, previews.height / 2);
        for (int y = 1; y <= rows; y += 2)
            for (int x = 1; x <= columns; x += 2)
                SmallPreview.setPixel(x / 2, y / 2, sampledColour(x, y));
    } else {
        SmallPreview = RgbPicture(previews.width, previews.height);
        for (int x = 1; x <= columns; ++x)
            for (int y = 1; y <= rows; ++y)
                SmallPreview.setPixel(x, y, CellColour(x, y));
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
