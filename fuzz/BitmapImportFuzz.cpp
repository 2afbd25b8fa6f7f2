// The bitmap import: a picture file is decoded, turned into colour values and imported into
// the open scenario, exactly as the import dialog does it.
#include "FuzzInput.h"
#include "core/editing/ImportPicture.h"
#include "render/ImportPixels.h"
#include "render/PictureFile.h"

#include <memory>

using namespace terravik;

namespace {

class NoWindow : public ImportWindow {
public:
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto picture = decodeBitmap(fuzz::bytesOf(data, size), fuzz::InputName);
    if (!picture) {
        fuzz::require(!picture.message().empty(), "an error says what is wrong");
        return 0;
    }
    static auto session = std::make_unique<Session>();
    session->Map.NewMap(4, 4, 0, {4, 4});
    session->Scn.MapW = session->Scn.MapH = 4;
    PicturePixels pixels = picturePixels(*picture, fuzz::InputName);
    ImportColours colours{colourAt(*picture, 0, 0), 0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00};
    NoWindow window;
    Status imported = ImportMap(*session, colours, pixels, window);
    if (!imported) {
        fuzz::require(session->Scn.MapW == 4 && session->Map.X == 4,
                      "a refused picture leaves the map alone");
        return 0;
    }
    fuzz::require(session->Map.X == picture->width() && session->Map.Y == picture->height(),
                  "one cell per pixel");
    return 0;
}
