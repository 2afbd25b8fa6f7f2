/*
 * Draws a scenario's map as a small PNG for one command. The map becomes an image of one pixel a
 * cell, which is scaled to the asked size, encoded in memory and then written to a file or stream.
 * Each stage returns its error at once, so the output is written only after the whole picture has
 * been encoded.
 */
#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "app/cli/StandardStreams.h"
#include "core/common/InterfaceText.h"
#include "render/PngWriter.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace terravik::cli {

namespace {

constexpr int DefaultThumbnailSize = 128;
constexpr int LargestThumbnailSize = 1024;

// One pixel a cell in the minimap's colours, as the minimap shows the map.
QImage previewOf(const Session& session) {
    const ScenarioState& scn = session.Scn;
    QImage preview(scn.MapW, scn.MapH, QImage::Format_RGB32);
    // Map cells count from 1 and image pixels from 0, so cell (1, 1) goes to pixel (0, 0).
    for (int y = 1; y <= scn.MapH; ++y)
        for (int x = 1; x <= scn.MapW; ++x)
            preview.setPixel(x - 1, y - 1, session.Map.CellColour(x, y));
    return preview;
}

// The longer side `size` pixels: cells grown stay sharp squares, a map shrunk is averaged.
QImage fitted(const QImage& preview, int size) {
    double scale = double(size) / std::max(preview.width(), preview.height());
    // A map of 200 by 100 at size 128 has scale 0.64 and gives 128 by 64. For 1000 by 2 the short
    // side rounds to 0 and is raised to 1, since an image with no height would be empty.
    QSize target(std::max(1, int(std::lround(preview.width() * scale))),
                 std::max(1, int(std::lround(preview.height() * scale))));
    auto mode = scale >= 1 ? Qt::FastTransformation : Qt::SmoothTransformation;
    // Smooth scaling may return another pixel format, so the result is brought back to RGB32.
    return preview.scaled(target, Qt::IgnoreAspectRatio, mode)
        .convertToFormat(QImage::Format_RGB32);
}

Result<Bytes> encodedPng(const QImage& picture) {
    Bytes file;
    Status written =
        writePng(picture, FastPngCompression, [&file](const std::uint8_t* bytes, std::size_t size) {
            // The writer may deliver the file in several pieces, so each is appended.
            file.insert(file.end(), bytes, bytes + size);
            return Status();
        });
    if (!written)
        return written.error();
    return file;
}

} // namespace

CommandResult runThumbnail(const CommandLine& line) {
    auto size = numberOption(line, "--size", 1, LargestThumbnailSize, DefaultThumbnailSize,
                             INTERFACE_TEXT("cli", "нужна длина стороны от 1 до 1024 точек"));
    if (!size)
        return size.error();
    OutputTarget target = outputTarget(line, 1);
    // Asked before the scenario is read, so a refused target costs no loading.
    if (Status free = checkOutputFree(target, line.has("--force")); !free)
        return free.error();
    auto session = newSession(line);
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    auto png = encodedPng(fitted(previewOf(*session), *size));
    if (!png)
        return png.error();
    if (Status written = writeOutput(target, *png); !written)
        return written.error();
    return ExitSuccess;
}

} // namespace terravik::cli
