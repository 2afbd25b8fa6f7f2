#pragma once

#include "core/map/RgbPicture.h"

#include <QImage>

namespace terravik {

// Wraps the core's pixels without a copy: valid only while the picture lives unchanged.
inline QImage previewImage(const RgbPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                  picture.width() * 4, QImage::Format_RGB32);
}

} // namespace terravik
