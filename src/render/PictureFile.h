#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "render/BmpHeader.h"

#include <QImage>
#include <QString>
#include <filesystem>

namespace terravik {

// The file of the largest bitmap: its rows at 32 bits a pixel, padded, and room for the
// headers and a colour table, some 16 MB. No picture the program reads needs more, from a file
// or a stream.
inline constexpr std::size_t MaxPictureFileSize =
    std::size_t(MaxBitmapPixels) * 4 + std::size_t(MaxBitmapSide) * 4 + 64 * 1024;

// Reads a bitmap picture without trusting its header: the pixel data must fit in the file
// and the picture must stay within a sane size before anything is decoded. Run-length
// pictures are decoded here, so that no pixel is left undefined.
Result<QImage> readBitmapFile(const std::filesystem::path& path);
// The same from the file's bytes; `path` only names the file in errors.
Result<QImage> decodeBitmap(const Bytes& bytes, const std::filesystem::path& path);

// Reads a picture for the import, in any format of importPictureFormats(): the size its header
// gives must fit in the map before anything is decoded, the decoder works under an allocation
// limit, and a cut or damaged file is refused. Only the first frame of an animation is read;
// transparent pixels take the colour they show over black.
Result<QImage> readImportPicture(const std::filesystem::path& path);
Result<QImage> decodeImportPicture(const Bytes& bytes, const std::filesystem::path& path);

// The file-name patterns of the formats the import reads with the installed image readers,
// for a file dialog: "*.bmp *.png …".
QString importPicturePatterns();

} // namespace terravik
