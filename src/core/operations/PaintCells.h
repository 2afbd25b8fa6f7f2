#pragma once

#include "core/common/Result.h"
#include "core/map/RgbPicture.h"
#include "core/session/Session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace terravik {

// The immediate feedback of painting: one tile drawn straight onto the view, one minimap
// pixel, until the next redraw shows the cell from the map.
class PaintFeedback {
public:
    enum class Sheet { Terrain, Roads };
    virtual ~PaintFeedback() = default;
    // Image `image` of a sheet at view cell (rx, ry).
    virtual void drawTile(int rx, int ry, Sheet sheet, int image) = 0;
    virtual void setMinimapPixel(int x, int y, Rgb colour) = 0;
};

// What a press paints with: the brush list's entry, the brush dialog's two size fields and
// whether the unit list is shown instead.
struct Brush {
    int entry = 1;
    std::string xSize = "1";
    std::string ySize = "1";
    bool armyMode = false;
};

// Paints one view cell with a brush code: a road or a river only on ground that is not
// water, a ground code anywhere but on a city's cell.
void drawiconxy(Session& session, PaintFeedback& feedback, int rx, int ry, std::uint16_t code);

enum class PressAction { Ignored, Painted, OpenArmyDialog, OpenCityDialog };

struct PressResult {
    PressAction action = PressAction::Ignored;
    std::optional<Error> error; // a size field without digits: nothing was painted
};

// The left press at window pixel (x, y). The window opens the dialog a result asks for and
// repaints the minimap after every press that was not ignored.
PressResult pressOnView(Session& session, PaintFeedback& feedback, const Brush& brush, int x, int y,
                        bool leftHeld);

// Whether a move paints: with the left button held, in terrain mode, with any brush but the
// city's.
bool dragPaints(const Brush& brush, bool leftHeld);
// Painting while the left button is held: one cell per move, whatever the brush size; the
// city brush never paints by dragging.
void paintAlongDrag(Session& session, PaintFeedback& feedback, const Brush& brush, int x, int y,
                    bool leftHeld);

// The cell under the pointer, as the read-outs and the city label show it.
struct PointedCell {
    std::string xText;
    std::string yText;
    std::string codeText;
    bool cityLabelShown = false;
    int labelX = 0; // window pixel of the label's top-left corner
    int labelY = 0;
    std::string cityName;
    // What the cell holds, in words: its ground, a river, a road ("земля, река"), or that it
    // lies past the map's edge.
    std::string contents;
};

// Makes the cell under window pixel (x, y) the current cell and says what to show for it.
PointedCell pointAt(Session& session, int x, int y);

// The release: renders the cells in view after an accepted press. True when the view needs
// redrawing.
bool releaseOnView(Session& session);

// Terrain, rivers and roads over the cells in view.
void renderView(Session& session);

} // namespace terravik
