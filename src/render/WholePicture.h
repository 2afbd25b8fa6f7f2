#pragma once

#include "core/common/FileIo.h"

#include <string_view>

namespace terravik {

// Whether the file holds its first picture whole. Some of Qt's readers decode a cut file
// without complaint (PNG without its end chunk, JPEG and GIF as far as the data goes), so
// their structure is walked here before any decoding; a PNG's chunk checksums and header are
// checked too. Formats whose readers refuse a cut file themselves pass.
bool holdsWholePicture(std::string_view format, const Bytes& bytes);

} // namespace terravik
