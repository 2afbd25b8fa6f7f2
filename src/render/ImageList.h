#pragma once

#include <QImage>
#include <vector>

namespace terravik {

// A picture's pixels as ImageList::draw writes them, taken from the QImage once for many draws:
// a view draws some two thousand pictures, and every QImage accessor is a call into Qt (bits()
// with its detach check). Valid while the image is neither resized nor copied from.
struct DrawTarget {
    explicit DrawTarget(QImage& image)
        : bits(image.bits()), stride(image.bytesPerLine()), width(image.width()),
          height(image.height()) {}
    uchar* bits;
    qsizetype stride;
    int width;
    int height;
};

// A list of equally sized pictures, drawn by number: opaque ones cover their square, masked
// ones leave their transparent pixels (pure white in the sheets) untouched.
class ImageList {
public:
    ImageList() = default;
    ImageList(int width, int height) : m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return int(m_pixels.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }

    void addOpaque(const QImage& picture);
    void addMasked(const QImage& picture, QRgb transparent = qRgb(255, 255, 255));

    // Draws image `index` with its top-left corner at (x, y), clipped to the target.
    // A number without an image draws nothing. The target must be Format_RGB32 or ARGB32.
    void draw(QImage& target, int index, int x, int y) const {
        draw(DrawTarget(target), index, x, y);
    }
    void draw(const DrawTarget& target, int index, int x, int y) const;
    // Draws image `index` scaled over a whole rectangle.
    void drawStretched(QImage& target, int index, const QRect& rect) const;

    // Whether pictures that lie wholly inside the target are drawn eight pixels a move (AVX2)
    // rather than four. On by default where the processor has AVX2; the tests draw both ways.
    static bool processorHasWideMoves();
    void useWideMoves(bool wide);
    bool usesWideMoves() const { return m_wide; }

    // The picture as the list holds it: transparent pixels have alpha 0. The image reads the
    // list's own pixels, without a copy, and is valid while the list lives.
    QImage image(int index) const;
    // The same pixels as rows of width() pixels, for loops that would rather not ask a QImage.
    const QRgb* pixels(int index) const { return m_pixels[std::size_t(index)].data(); }

private:
    // A run of drawn pixels in one row of a picture, columns [from, to).
    struct Span {
        int row;
        int from;
        int to;
    };
    void add(const QImage& image);
    // Unclipped draws of the sizes the view uses, a whole row of a picture at a time.
    template <int Width>
    void drawWhole(const DrawTarget& target, std::size_t index, int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    bool m_wide = processorHasWideMoves();
    // Per picture its opaque runs, row by row: a view redraws hundreds of masked pictures, and
    // copying runs is much cheaper than testing every pixel.
    std::vector<std::vector<Span>> m_spans;
    // The pictures' pixels row after row, m_width to a row, read by draw without asking Qt;
    // as Format_ARGB32, alpha 0 or 255. They are the pictures' only copy: the list is held
    // for the whole run, and a second copy as QImages made a tenth of the editor's memory.
    std::vector<std::vector<QRgb>> m_pixels;
    // Per picture the rows that hold a drawn pixel, [first, last), and whether it has no
    // transparent pixel at all.
    struct Rows {
        int first;
        int last;
        bool opaque;
    };
    std::vector<Rows> m_rows;
};

} // namespace terravik
