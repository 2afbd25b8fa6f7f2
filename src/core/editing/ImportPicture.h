#pragma once

#include "core/common/Result.h"
#include "core/editing/ColourValue.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace terravik {

// A picture as the import reads it: row after row of colour values.
struct PicturePixels {
    std::filesystem::path file; // where it was read from, for the messages
    int width = 0;
    int height = 0;
    std::vector<ColourValue> pixels; // width × height, row y at y * width

    ColourValue at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// The colours that stand for the terrains; the rest of the picture becomes land.
struct ImportColours {
    ColourValue water = 0;
    ColourValue mountains = 0;
    ColourValue rivers = 0;
    ColourValue deserts = 0;
    ColourValue forests = 0;
};

inline constexpr char NoPictureMessage[] =
    "Рисунок не открыт: сначала выберите файл рисунка кнопкой открытия";

// Refuses a picture of more pixels than the grid has cells, naming the file. The readers ask
// this of the size a header gives, before they decode anything.
Status checkPictureFits(const std::filesystem::path& file, int width, int height);

} // namespace terravik
