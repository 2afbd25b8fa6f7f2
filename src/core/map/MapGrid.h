#pragma once

#include "core/map/RgbPicture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace terravik {

inline constexpr int GridColumns = 402;
inline constexpr int GridRows = 340;
inline constexpr std::size_t GridCells = std::size_t(GridColumns) * GridRows;

// The preview pictures follow the scenario's size (MapW × MapH), which may differ from the
// grid's own X × Y when a descriptor and its map file disagree.
struct PreviewSize {
    int width = 0;
    int height = 0;
};

// Brush codes for a block of the room, column-major like the layers: each cell holds an index
// into `codes`, or NoCode to be left alone. Bounds are inclusive and lie in the room.
struct CodeBlock {
    static constexpr std::uint8_t NoCode = 0xFF;

    int firstColumn = 1;
    int lastColumn = 0;
    int firstRow = 1;
    int lastRow = 0;
    const std::uint8_t* indices = nullptr;
    std::span<const std::uint16_t> codes; // at most 255
};

// The map: three layers of one byte per cell, stored column by column, and the two preview
// pictures that follow every change of a ground code. Cells count from 1; (1, 1) is the
// top-left cell. Each layer has room for 402 × 340 cells; a map uses its top-left X × Y block
// and the rest of the room keeps whatever it was given.
class TMapGrid {
public:
    using Layer = std::array<std::uint8_t, GridCells>;

    std::int32_t X = 0;
    std::int32_t Y = 0;
    Layer Base{};
    Layer Overlay{};
    Layer Road{};
    RgbPicture SmallPreview;
    RgbPicture FullPreview;
    // The minimap shows every second cell of a grid wider than 201 cells.
    bool HalfScale = false;

    static constexpr bool inRoom(int x, int y) {
        return x >= 1 && y >= 1 && x <= GridColumns && y <= GridRows;
    }
    static constexpr std::size_t cellIndex(int x, int y) {
        return std::size_t(x - 1) * GridRows + std::size_t(y - 1);
    }

    // A read outside the room gives 0 on every layer (water, no river, no road); a write
    // there is dropped. The rendering passes decide for themselves what lies off the map.
    std::uint8_t GetBase(int x, int y) const { return read(Base, x, y); }
    std::uint8_t GetOverlay(int x, int y) const { return read(Overlay, x, y); }
    std::uint8_t GetRoad(int x, int y) const { return read(Road, x, y); }

    // Stores a brush code in the layer it belongs to: 257 marks a road, 110..158 is a river,
    // anything else is a ground code whose two preview pixels follow at once.
    void SetCell(int x, int y, std::uint16_t code);
    // Stores a ground code, whatever its value (SetCell takes 110..158 for a river), with its
    // two preview pixels as SetCell draws them.
    void SetBase(int x, int y, std::uint8_t code);
    // The block's codes stored as SetCell stores them one cell after another, columns outer
    // and rows inner, with the same preview pixels in the end; the previews are written row by
    // row instead of a pixel per call.
    void SetCells(const CodeBlock& block);
    Rgb CellColour(int x, int y) const;

    void NewMap(int width, int height, std::uint8_t fill, PreviewSize previews);
    void RebuildPreviews(PreviewSize previews);
    // Whether the previews are exactly what RebuildPreviews would draw now: then they follow
    // from the cells alone, and a copy of them need not be kept.
    bool previewsAsRebuilt(PreviewSize previews) const;
    void ClearPreview();
    bool IsCoastal(int x, int y, PreviewSize mapSize) const;

private:
    static std::uint8_t read(const Layer& layer, int x, int y) {
        return inRoom(x, y) ? layer[cellIndex(x, y)] : 0;
    }
    Rgb sampledColour(int x, int y) const;
    void drawPreviews(PreviewSize previews, RgbPicture& full, RgbPicture& small) const;
};

Rgb colourOfCode(std::uint8_t code);

} // namespace terravik
