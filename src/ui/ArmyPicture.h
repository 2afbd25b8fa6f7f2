#pragma once

#include "render/ImageLists.h"
#include "ui/CanvasWidget.h"

namespace terravik {

// The army dialogs' 29 × 29 picture: button face, the unit's picture, its owner's flag.
void drawArmyPicture(CanvasWidget& unim, const ImageLists& lists, int unitType, int owner);

} // namespace terravik
