#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "render/BmpHeader.h"

#include <QImage>
#include <filesystem>

namespace terravik {

// Whether the pixels of a BMP are packed into channel masks: every 16-bit picture (5-5-5
// unless the file gives masks) and a 32-bit one with masks of its own.
bool hasChannelMasks(const BmpHeader& header);

// Decodes the plain rows of such a picture, widening (or narrowing) each channel to 8 bits by
// scaling, v · 255 / max rounded, as image editors do: a full 5-bit channel is 255, not the 248
// that shifting the bits gives, so a colour picked in the editor that drew the picture matches.
// A picture with an alpha mask keeps its alpha.
Result<QImage> decodeBitfieldBitmap(const Bytes& bytes, const BmpHeader& header,
                                    const std::filesystem::path& path);

} // namespace terravik
