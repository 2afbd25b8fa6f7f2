#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "app/cli/StandardStreams.h"
#include "core/app/Startup.h"
#include "core/common/FileIo.h"
#include "render/ImageLists.h"
#include "render/ViewComposer.h"

#include <QBuffer>
#include <QImage>

namespace terravik::cli {

namespace {

// The view stretched over the whole map, drawn cell by cell as the editor's view draws it.
QImage drawWholeMap(Session& session, const ImageLists& lists, bool grid) {
    ViewState& view = session.View;
    const ScenarioState& scn = session.Scn;
    view.CellPx = TileSize;
    view.ViewCols = scn.MapW - 1;
    view.ViewRows = scn.MapH - 1;
    view.GridOn = grid;
    QImage image(scn.MapW * TileSize, scn.MapH * TileSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    composeView(session, lists, 1, 1, image, QPoint(0, 0));
    return image;
}

// One pixel a cell, in the colours of the minimap.
QImage drawPreview(const Session& session) {
    const ScenarioState& scn = session.Scn;
    QImage image(scn.MapW, scn.MapH, QImage::Format_RGB32);
    for (int x = 1; x <= scn.MapW; ++x)
        for (int y = 1; y <= scn.MapH; ++y)
            image.setPixel(x - 1, y - 1, session.Map.CellColour(x, y));
    return image;
}

Status writePng(const QImage& image, const OutputTarget& target) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return Error(describeFile(target.path) + ": рисунок " + std::to_string(image.width()) +
                     " × " + std::to_string(image.height()) + " не удалось закодировать в PNG");
    return writeOutput(target, Bytes(encoded.begin(), encoded.end()));
}

} // namespace

CommandResult runExportPng(const CommandLine& line) {
    OutputTarget target = outputTarget(line, 1);
    if (Status free = checkOutputFree(target, line.has("--force")); !free)
        return free.error();
    auto session = newSession();
    bool preview = line.has("--preview");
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
    QImage image =
        preview ? drawPreview(*session) : drawWholeMap(*session, *lists, line.has("--grid"));
    if (Status written = writePng(image, target); !written)
        return written.error();
    return ExitSuccess;
}

} // namespace terravik::cli
