#include "app/cli/CommandHandlers.h"
#include "app/cli/OptionValues.h"
#include "app/cli/ScenarioStore.h"
#include "app/cli/StandardStreams.h"
#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/SafeFileSet.h"
#include "core/flows/Startup.h"
#include "render/ImageLists.h"
#include "render/PngWriter.h"
#include "render/ViewComposer.h"

#include <QImage>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace terravik::cli {

namespace {

// The view stretched over the whole map, drawn cell by cell as the editor's view draws it.
// The picture is 11,658 × 9,860 pixels, 460 MB, so it is drawn a band of rows at a time on
// the writer's threads, each band as many cell rows as it touches, clipped to the band. Every
// cell draws only inside its own square, so the bands join into the picture the whole view
// would give.
Status writeWholeMap(Session& session, const ImageLists& lists, bool grid, int level,
                     const PngSink& sink) {
    session.View.CellPx = TileSize;
    session.View.GridOn = grid;
    const Session& shared = session; // read by every thread, written by none
    const int columns = shared.Scn.MapW;
    const auto drawRows = [&](int first, QImage& band) {
        const int top = first / TileSize;
        const int bottom = (first + band.height() - 1) / TileSize;
        band.fill(Qt::black);
        composeBlock(shared, lists, {1, 1 + top, columns, bottom - top + 1}, band,
                     QPoint(0, top * TileSize - first));
    };
    return writePng(columns * TileSize, shared.Scn.MapH * TileSize, level, drawRows, sink);
}

// One pixel a cell, in the colours of the minimap.
Status writePreview(const Session& session, int level, const PngSink& sink) {
    const ScenarioState& scn = session.Scn;
    QImage preview(scn.MapW, scn.MapH, QImage::Format_RGB32);
    for (int y = 1; y <= scn.MapH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(preview.scanLine(y - 1));
        for (int x = 1; x <= scn.MapW; ++x)
            row[x - 1] = session.Map.CellColour(x, y);
    }
    return writePng(preview, level, sink);
}

// Where the encoded bytes go as they come: straight into a stream the command line named, or
// into the temporary of a file saved safely, which replaces the target only once complete.
class PngDestination {
public:
    static Result<std::unique_ptr<PngDestination>> open(const OutputTarget& target) {
        auto destination = std::unique_ptr<PngDestination>(new PngDestination(target));
        if (target.descriptor) {
            destination->m_fd = *target.descriptor;
        } else if (target.device) {
            destination->m_fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC);
            if (destination->m_fd < 0)
                return fileError(target.path, INTERFACE_TEXT("cli", "не удалось записать"), errno);
            destination->m_ownsFd = true;
        } else {
            auto file = destination->m_save.start(target.path);
            if (!file)
                return file.error();
            destination->m_file = *file;
        }
        return destination;
    }
    ~PngDestination() {
        if (m_ownsFd)
            ::close(m_fd);
    }
    PngDestination(const PngDestination&) = delete;
    PngDestination& operator=(const PngDestination&) = delete;

    Status write(const std::uint8_t* bytes, std::size_t count) {
        ByteSpan piece(bytes, count);
        Status written = m_file ? m_file->write({&piece, 1}) : writeAll(m_fd, piece);
        if (!written)
            m_failed = true;
        if (!written && !m_file)
            return Error(describeFile(m_target.path) + INTERFACE_TEXT("cli", ": ошибка записи: ") +
                         written.message());
        return written;
    }
    // The file is renamed into place; a stream has all its bytes already.
    Status finish() { return m_file ? m_save.commit() : Status{}; }
    bool failed() const { return m_failed; }

private:
    explicit PngDestination(const OutputTarget& target) : m_target(target) {}

    OutputTarget m_target;
    SafeFileSet m_save;
    TemporaryFile* m_file = nullptr;
    int m_fd = -1;
    bool m_ownsFd = false;
    bool m_failed = false;
};

} // namespace

CommandResult runExportPng(const CommandLine& line) {
    OutputTarget target = outputTarget(line, 1);
    if (Status free = checkOutputFree(target, line.has("--force")); !free)
        return free.error();
    auto session = newSession(line);
    bool preview = line.has("--preview");
    auto level = compressionOption(line, "--compression", FastPngCompression);
    if (!level)
        return level.error();
    std::optional<ImageLists> lists;
    if (!preview) {
        if (Status loaded = loadSharedData(*session, line.dataDir); !loaded)
            return loaded.error();
        auto loadedLists = loadImageLists(*session);
        if (!loadedLists)
            return loadedLists.error();
        lists = std::move(*loadedLists);
    }
    if (Status opened = openScenario(*session, operandPath(line, 0)); !opened)
        return opened.error();
    auto destination = PngDestination::open(target);
    if (!destination)
        return destination.error();
    const PngSink sink = [&](const std::uint8_t* bytes, std::size_t count) {
        return (*destination)->write(bytes, count);
    };
    Status encoded = preview ? writePreview(*session, *level, sink)
                             : writeWholeMap(*session, *lists, line.has("--grid"), *level, sink);
    if (!encoded)
        return (*destination)->failed()
                   ? encoded.error()
                   : Error(describeFile(target.path) + ": " + encoded.message());
    if (Status finished = (*destination)->finish(); !finished)
        return finished.error();
    return ExitSuccess;
}

} // namespace terravik::cli
