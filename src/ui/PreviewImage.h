#pragma once

#include "core/map/RgbPicture.h"

#include <QImage>
#include <algorithm>

namespace terravik {

// Wraps the core's pixels without a copy: valid only while the picture lives unchanged.
inline QImage previewImage(const RgbPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                  picture.width() * 4, QImage::Format_RGB32);
}

// Copies a preview picture onto the target at (0, 0), clipped to the target; the rest of the
// target keeps what it had.
inline void drawPreview(QImage& target, const RgbPicture& picture) {
    QImage source = previewImage(picture);
    int width = std::min(source.width(), target.width());
    int height = std::min(source.height(), target.height());
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)), width,
                    reinterpret_cast<QRgb*>(target.scanLine(y)));
}

} // namespace terravik
