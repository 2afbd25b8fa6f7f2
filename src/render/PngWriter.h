#pragma once

#include "core/common/Result.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace terravik {

// The zlib level the export uses unless told otherwise: the map's tiles repeat so much that
// level 1 gives files close to the default level's in a fraction of the time.
inline constexpr int FastPngCompression = 1;

// Takes the next `size` bytes of the file; an error stops the writing and is handed back.
using PngSink = std::function<Status(const std::uint8_t* bytes, std::size_t size)>;

// Draws the picture's rows from row `first` into `band`, which is as wide as the picture and
// as tall as the rows asked for (Format_RGB32; alpha is not stored). Called on the writer's
// threads, several bands at once, so it may only read what it shares with the others.
using PngRowSource = std::function<void(int first, QImage& band)>;

// Writes a `width` × `height` 8-bit RGB PNG at zlib's `level` (0, stored, to 9, smallest).
// The rows are drawn, converted and compressed a band at a time on a fixed pool of threads,
// each band an independent part of one zlib stream, and the file leaves through `sink` in
// order and in chunks of a few hundred kilobytes: a picture of any height is never held
// whole, neither its pixels nor its file.
Status writePng(int width, int height, int level, const PngRowSource& rows, const PngSink& sink);

// The same for a picture at hand, Format_RGB32 or ARGB32.
Status writePng(const QImage& picture, int level, const PngSink& sink);

} // namespace terravik
