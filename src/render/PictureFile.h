#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <QImage>
#include <filesystem>

namespace terravik {

// Reads a bitmap picture without trusting its header: the pixel data must fit in the file
// and the picture must stay within a sane size before anything is decoded.
Result<QImage> readBitmapFile(const std::filesystem::path& path);
// The same from the file's bytes; `path` only names the file in errors.
Result<QImage> decodeBitmap(const Bytes& bytes, const std::filesystem::path& path);

} // namespace terravik
