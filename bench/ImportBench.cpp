// Importing a full-size picture, as a BMP and as a PNG: reading the file, taking its pixels,
// building the map and the terrain pass over it, as the import command runs them.

#include "BenchScenario.h"
#include "core/operations/ImportMap.h"
#include "render/ImportPixels.h"
#include "render/PictureFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace terravik {
namespace {

class QuietImportWindow final : public ImportWindow {
public:
    void toggleMinimapFrame() override {}
    void resetScrollBars() override {}
};

// All but Fields are handed to the import as its colours; Fields stands for ground that none of
// them names.
constexpr QRgb Sea = qRgb(0, 0, 255), Peaks = qRgb(128, 128, 128), Streams = qRgb(0, 255, 255),
               Sand = qRgb(255, 255, 0), Woods = qRgb(0, 100, 0), Fields = qRgb(0, 200, 0);

// The painted map drawn as a picture, a pixel per cell in the import's colours.
QImage mapPicture() {
    std::unique_ptr<TMapGrid> map = bench::paintedMap();
    QImage picture(GridColumns, GridRows, QImage::Format_RGB32);
    // Map cells count from 1 and picture pixels from 0, so cell (1, 1) becomes pixel (0, 0) and
    // the last cell lands on (GridColumns - 1, GridRows - 1).
    for (int x = 1; x <= GridColumns; ++x)
        for (int y = 1; y <= GridRows; ++y) {
            std::uint8_t base = map->GetBase(x, y);
            // The overlay is tested before the base: a cell with any overlay takes the stream
            // colour, whatever terrain lies under it. A base in none of the four classes falls
            // through to Fields.
            QRgb colour = map->GetOverlay(x, y) != 0            ? Streams
                          : codes::WaterClass.contains(base)    ? Sea
                          : codes::MountainClass.contains(base) ? Peaks
                          : codes::DesertClass.contains(base)   ? Sand
                          : codes::ForestClass.contains(base)   ? Woods
                                                                : Fields;
            picture.setPixel(x - 1, y - 1, colour);
        }
    return picture;
}

// A QRgb from qRgb carries an opaque alpha byte, so Sea is 0xFF0000FF. Taking the three channels
// apart leaves the alpha out of the import's colour.
ColourValue valueOf(QRgb colour) {
    return colourValue(std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)),
                       std::uint8_t(qBlue(colour)));
}

// `format` serves both as the file's extension and as the encoder's name. Painting, encoding and
// start-up come before the loop and stay out of the figure; `folder` must outlive the loop, as
// each iteration reads the file again.
void importPictureFile(benchmark::State& state, const char* format) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.file(std::string("map.") + format);
    mapPicture().save(QString::fromStdString(file.string()), format);
    std::unique_ptr<Session> session = bench::startedSession();
    QuietImportWindow window;
    const ImportColours colours{valueOf(Sea), valueOf(Peaks), valueOf(Streams), valueOf(Sand),
                                valueOf(Woods)};
    for (auto _ : state) {
        auto image = readImportPicture(file);
        if (!image) {
            state.SkipWithError(image.error().message().c_str());
            break;
        }
        std::optional<PicturePixels> pixels = picturePixels(*image, file);
        // The session is not reset between iterations, so each import after the first goes over
        // the map the one before it left.
        if (Status imported = ImportMap(*session, colours, pixels, window); !imported) {
            state.SkipWithError(imported.message().c_str());
            break;
        }
        benchmark::DoNotOptimize(session->Map.Base.data());
    }
}

void BM_ImportBitmap(benchmark::State& state) {
    importPictureFile(state, "bmp");
}

void BM_ImportPng(benchmark::State& state) {
    importPictureFile(state, "png");
}

BENCHMARK(BM_ImportBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPng)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace terravik
