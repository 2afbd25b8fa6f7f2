#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "core/app/Startup.h"
#include "core/common/AtomicFile.h"
#include "core/common/FileIo.h"
#include "render/ImageLists.h"
#include "render/PngWriter.h"
#include "render/ViewComposer.h"

#include <QImage>
#include <algorithm>
#include <vector>

namespace terravik::cli {

namespace {

// The full map's picture is 11,658 × 9,860 pixels, 460 MB: it is drawn a band of cell rows at
// a time, each band's rows handed to the encoder before the next band is drawn.
constexpr int BandRows = 8;

const std::uint32_t* pixelRow(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// The view stretched over the whole map, drawn cell by cell as the editor's view draws it.
// Every cell draws only inside its own square, so the bands join into the picture the whole
// view would give.
Status writeWholeMap(Session& session, const ImageLists& lists, bool grid, PngWriter& png) {
    ViewState& view = session.View;
    const ScenarioState& scn = session.Scn;
    view.CellPx = TileSize;
    view.ViewCols = scn.MapW - 1;
    view.GridOn = grid;
    QImage band(scn.MapW * TileSize, std::min(BandRows, scn.MapH) * TileSize, QImage::Format_RGB32);
    for (int top = 1; top <= scn.MapH; top += BandRows) {
        const int rows = std::min(BandRows, scn.MapH - top + 1);
        view.ViewRows = rows - 1;
        band.fill(Qt::black);
        composeView(session, lists, 1, top, band, QPoint(0, 0));
        for (int y = 0; y < rows * TileSize; ++y)
            if (Status added = png.addRow(pixelRow(band, y)); !added)
                return added;
    }
    return png.finish();
}

// One pixel a cell, in the colours of the minimap.
Status writePreview(const Session& session, PngWriter& png) {
    const ScenarioState& scn = session.Scn;
    std::vector<std::uint32_t> row(std::size_t(std::max(scn.MapW, 0)));
    for (int y = 1; y <= scn.MapH; ++y) {
        for (int x = 1; x <= scn.MapW; ++x)
            row[std::size_t(x - 1)] = session.Map.CellColour(x, y);
        if (Status added = png.addRow(row.data()); !added)
            return added;
    }
    return png.finish();
}

QSize pictureSize(const Session& session, bool preview) {
    const ScenarioState& scn = session.Scn;
    return preview ? QSize(scn.MapW, scn.MapH) : QSize(scn.MapW * TileSize, scn.MapH * TileSize);
}

} // namespace

CommandResult runExportPng(const CommandLine& line) {
    std::filesystem::path target = operandPath(line, 1);
    if (Status free = checkNewFile(target, line.has("--force")); !free)
        return free.error();
    auto session = newSession();
    bool preview = line.has("--preview");
    auto level = compressionOption(line, "--compression", FastPngCompression);
    if (!level)
        return level.error();
    std::optional<ImageLists> lists;
    if (preview) {
        session->HomeDir = line.dataDir;
    } else {
        if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
            return loaded.error();
        auto loadedLists = loadImageLists(*session);
        if (!loadedLists)
            return loadedLists.error();
        lists = std::move(*loadedLists);
    }
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    auto file = AtomicFile::create(target);
    if (!file)
        return file.error();
    const QSize size = pictureSize(*session, preview);
    bool fileFailed = false;
    PngWriter png(size.width(), size.height(), *level,
                  [&](const std::uint8_t* bytes, std::size_t count) {
                      Status written = (*file)->write(bytes, count);
                      fileFailed = !written;
                      return written;
                  });
    Status encoded = preview ? writePreview(*session, png)
                             : writeWholeMap(*session, *lists, line.has("--grid"), png);
    if (!encoded)
        return fileFailed ? encoded.error()
                          : Error(describeFile(target) + ": " + encoded.message());
    if (Status committed = (*file)->commit(); !committed)
        return committed.error();
    return ExitSuccess;
}

} // namespace terravik::cli
