// The picture import: a picture file of any format the import takes (the bitmap reader with
// its run-length decoder, and Qt's readers behind the size and completeness checks) is
// decoded, turned into colour values and imported into the open scenario, exactly as the
// import dialog does it. The tile sheets' bitmap reader runs on the same bytes.
#include "FuzzInput.h"
#include "core/operations/ImportMap.h"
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
    Bytes bytes = fuzz::bytesOf(data, size);
    if (auto sheet = decodeBitmap(bytes, fuzz::InputName); sheet)
        fuzz::require(sheet->format() == QImage::Format_RGB32, "a sheet is opaque");
    auto picture = decodeImportPicture(bytes, fuzz::InputName);
    if (!picture) {
        fuzz::require(!picture.message().empty(), "an error says what is wrong");
        return 0;
    }
    fuzz::require(picture->format() == QImage::Format_RGB32, "an imported picture is opaque");
    fuzz::require(picture->width() <= GridColumns && picture->height() <= GridRows,
                  "the picture fits in the map");
    static auto session = std::make_unique<Session>();
    session->Map.NewMap(4, 4, 0, {4, 4});
    session->Scn.MapW = session->Scn.MapH = 4;
    PicturePixels pixels = picturePixels(*picture, fuzz::InputName);
    ImportColours colours{colourAt(*picture, 0, 0), 0x0000FF, 0xFF0000, 0x00FFFF, 0x00FF00};
    NoWindow window;
    Status imported = ImportMap(*session, colours, pixels, window);
    fuzz::require(imported.ok(), "a picture the reader took imports");
    fuzz::require(session->Map.X == picture->width() && session->Map.Y == picture->height(),
                  "one cell per pixel");
    return 0;
}
