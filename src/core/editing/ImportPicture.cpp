/*
 * Checks a picture's width and height, each against its own grid limit, and words the refusal.
 */
#include "core/editing/ImportPicture.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/map/MapGrid.h"

namespace terravik {

Status checkPictureFits(const std::filesystem::path& file, int width, int height) {
    // A side below 1 gets the same message as one too large; exactly GridColumns × GridRows still
    // fits.
    if (width < 1 || height < 1 || width > GridColumns || height > GridRows)
        return Error(describeFile(file) + INTERFACE_TEXT("core", ": рисунок размером ") +
                     std::to_string(width) + " × " + std::to_string(height) +
                     INTERFACE_TEXT("core", " не помещается в карту, наибольшая ") +
                     std::to_string(GridColumns) + " × " + std::to_string(GridRows));
    return {};
}

} // namespace terravik
