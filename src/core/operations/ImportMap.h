#pragma once

#include "core/common/Result.h"
#include "core/editing/ImportPicture.h"
#include "core/session/Session.h"

#include <optional>

namespace terravik {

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
