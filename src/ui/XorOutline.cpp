/*
 * Inverts pixels in place through one bounds-checked flip, walking the top and bottom rows first
 * and then the columns between them.
 */
#include "ui/XorOutline.h"

namespace terravik {

void xorOutline(QImage& image, int left, int top, int right, int bottom, bool dotted) {
    auto flip = [&](int x, int y) {
        if (dotted && (x + y) % 2 != 0)
            return;
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) {
            // The cast needs 32 bits a pixel. The XOR inverts the colour bits, the OR leaves alpha
            // at 255.
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
            *pixel = (*pixel ^ 0x00FFFFFFu) | 0xFF000000u;
        }
    };
    for (int x = left; x <= right; ++x) {
        flip(x, top);
        if (bottom > top)
            flip(x, bottom);
    }
    // The rows have already flipped the corners; from top + 1 they are not flipped back.
    for (int y = top + 1; y < bottom; ++y) {
        flip(left, y);
        if (right > left)
            flip(right, y);
    }
}

} // namespace terravik
