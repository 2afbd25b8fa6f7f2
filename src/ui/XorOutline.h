#pragma once

#include <QImage>

namespace terravik {

// Inverts the outline of the rectangle from (left, top) to (right, bottom), both inclusive,
// flipping each outline pixel exactly once, so a second call restores the picture. Pixels
// off the image are left out. A dotted outline flips every other pixel, as a focus
// rectangle does.
void xorOutline(QImage& image, int left, int top, int right, int bottom, bool dotted = false);

} // namespace terravik
