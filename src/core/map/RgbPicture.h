#pragma once

#include <cstdint>
#include <vector>

namespace terravik {

// 0xFFRRGGBB, the layout a QImage of Format_RGB32 reads without conversion.
using Rgb = std::uint32_t;

constexpr Rgb rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | (Rgb(red) << 16) | (Rgb(green) << 8) | Rgb(blue);
}

// The colour of buttons and panels, which blank pictures take.
inline constexpr Rgb ButtonFace = rgb(240, 240, 240);

// A picture of the core: the preview pictures live here so that the model needs no GUI.
class RgbPicture {
public:
    RgbPicture() = default;
    RgbPicture(int width, int height, Rgb fill = ButtonFace)
        : m_width(width < 0 ? 0 : width), m_height(height < 0 ? 0 : height),
          m_pixels(std::size_t(m_width) * std::size_t(m_height), fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Pixels outside the picture are not drawn and read as black.
    void setPixel(int x, int y, Rgb colour) {
        if (contains(x, y))
            m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = colour;
    }
    Rgb pixel(int x, int y) const {
        return contains(x, y) ? m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]
                              : rgb(0, 0, 0);
    }
    void fill(Rgb colour) { m_pixels.assign(m_pixels.size(), colour); }
    // A picture of that size in the memory this one already has, its pixels left as they
    // were: for callers that set every pixel.
    void resizeForDrawing(int width, int height) {
        m_width = width < 0 ? 0 : width;
        m_height = height < 0 ? 0 : height;
        m_pixels.resize(std::size_t(m_width) * std::size_t(m_height));
    }

    const Rgb* data() const { return m_pixels.data(); }
    Rgb* data() { return m_pixels.data(); }
    // Row y, which must lie in the picture.
    Rgb* row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    bool operator==(const RgbPicture&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

} // namespace terravik
