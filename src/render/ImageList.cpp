#include "render/ImageList.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace terravik {

namespace {

QImage fitted(const QImage& picture, int width, int height) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.width() != width || image.height() != height)
        image = image.copy(0, 0, width, height);
    return image;
}

} // namespace

void ImageList::addOpaque(const QImage& picture) {
    QImage image = fitted(picture, m_width, m_height);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    m_images.push_back(image);
    m_opaque.push_back(true);
}

void ImageList::addMasked(const QImage& picture, QRgb transparent) {
    QImage image = fitted(picture, m_width, m_height);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xFFFFFFu) == (transparent & 0xFFFFFFu) ? 0u
                                                                          : line[x] | 0xFF000000u;
    }
    m_images.push_back(image);
    m_opaque.push_back(false);
}

void ImageList::draw(QImage& target, int index, int x, int y) const {
    if (!has(index))
        return;
    const QImage& source = m_images[std::size_t(index)];
    int left = std::max(0, -x);
    int top = std::max(0, -y);
    int right = std::min(source.width(), target.width() - x);
    int bottom = std::min(source.height(), target.height() - y);
    if (left >= right || top >= bottom)
        return;
    // Plain copies instead of QPainter: the view draws up to five images per cell on every
    // release of the mouse.
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y + row)) + x;
        if (m_opaque[std::size_t(index)]) {
            std::memcpy(to + left, from + left, std::size_t(right - left) * sizeof(QRgb));
            continue;
        }
        for (int column = left; column < right; ++column)
            if (from[column] >> 24)
                to[column] = from[column];
    }
}

void ImageList::drawStretched(QImage& target, int index, const QRect& rect) const {
    if (!has(index))
        return;
    QPainter painter(&target);
    painter.drawImage(rect, m_images[std::size_t(index)]);
}

} // namespace terravik
