#pragma once

#include "core/map/RgbPicture.h"

#include <QColor>

namespace terravik {

// The colour of buttons and panels, which blank picture areas take.
inline QColor buttonFaceColour() {
    return QColor::fromRgb(ButtonFace);
}

} // namespace terravik
