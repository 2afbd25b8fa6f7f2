#pragma once

#include "core/app/Session.h"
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

// What the import asks of the main window.
class ImportWindow {
public:
    virtual ~ImportWindow() = default;
    // The view frame on the minimap, in exclusive-or.
    virtual void toggleMinimapFrame() = 0;
    // The scroll bars take the new map's size; the view goes back to (1, 1).
    virtual void resetScrollBars() = 0;
};

// Replaces the open scenario's map by one cell per pixel of the picture, empties the city and
// army tables, resets the author, description and money and renders the terrain. A missing
// picture or one larger than the grid is refused before anything changes. The scenario's file
// names and its Modified mark stay as they were.
Status ImportMap(Session& session, const ImportColours& colours,
                 const std::optional<PicturePixels>& picture, ImportWindow& window);

} // namespace terravik
