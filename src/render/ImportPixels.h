#pragma once

#include "core/editing/ImportPicture.h"

#include <QImage>
#include <filesystem>

namespace terravik {

// The picture's pixels as the platform's colour integers (red in the low byte), which is how
// the import compares them with the chosen colours.
PicturePixels picturePixels(const QImage& image, const std::filesystem::path& file);

// One pixel of a picture as a colour integer.
ColourValue colourAt(const QImage& image, int x, int y);

} // namespace terravik
