#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "render/BmpHeader.h"

#include <QImage>
#include <filesystem>

namespace terravik {

// Decodes the run-length pixels (RLE8 or RLE4) of a BMP file whose header was read, into an
// indexed picture. Pixels the stream skips (a jump, an early end of line or of the picture)
// take colour index 0; a run or a jump past the picture's edge, and a stream that ends
// before its end-of-picture code, are refused.
Result<QImage> decodeRunLengthBitmap(const Bytes& bytes, const BmpHeader& header,
                                     const std::filesystem::path& path);

} // namespace terravik
