#include "ui/EditorStartup.h"

#include "core/flows/Startup.h"
#include "core/session/DataFolder.h"
#include "core/session/SharedDataFiles.h"
#include "render/ImageLists.h"
#include "ui/EditorApplication.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/QtText.h"
#include "ui/WindowMemory.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>

namespace terravik {

namespace {

constexpr int StartupFailed = 1;

// Said on standard error too, for a start from a terminal or a script, where no one may be
// there to read the box.
int failStartup(QtPrompts& prompts, const std::string& message) {
    std::cerr << "terravik: " << message << "\n";
    prompts.showError("Terravik не может запуститься.\n" + message);
    return StartupFailed;
}

// A folder without the shared data is the likeliest failure of a first start: it gets the
// whole list of what is missing and where a data folder comes from, not the first file only.
int failStartupIn(QtPrompts& prompts, const std::filesystem::path& homeDir,
                  const std::string& message) {
    std::string report = missingSharedDataReport(homeDir);
    if (report.empty())
        return failStartup(prompts, message);
    return failStartup(prompts, report);
}
// For the start-up benchmark, which times the whole process: with TERRAVIK_QUIT_AFTER_FIRST_PAINT
// in the environment the editor writes "painted" to standard output once the widgets' first
// paint is done, and quits. The paint events of one repaint come one after another, so a
// zero timer started by the first of them runs after the last.
class FirstPaintWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0); // not quit(): that would ask to save
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int runEditor(int argc, char** argv) {
    QApplication application(argc, argv);
    if (!prepareEditorApplication(application))
        std::cerr << "terravik: перевод Qt на русский не найден (пакет qt6-translations-l10n)\n";
    QtPrompts prompts;

    QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !QDir::setCurrent(arguments[1]))
        return failStartup(prompts, "Папка \"" + utf8(arguments[1]) + "\" недоступна");
    if (arguments.size() <= 1) {
        // An installed editor started anywhere works in the user's own copy of the data.
        auto dataFolder = prepareEditorDataFolder(currentDataFolderPlaces());
        if (!dataFolder)
            return failStartup(prompts, dataFolder.message());
        std::error_code failure;
        std::filesystem::current_path(*dataFolder, failure);
        if (failure)
            return failStartup(prompts, "Папка \"" + dataFolder->string() + "\" недоступна");
    }

    auto session = std::make_unique<Session>();
    // The listing of the cities of every opened scenario; the user's own cache folder, where
    // no one else can plant a link.
    session->ListingFile =
        utf8(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) + "/cit";
    int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    std::filesystem::path homeDir = std::filesystem::current_path();
    if (Status started = runCoreStartup(*session, homeDir, screenWidth, &prompts); !started)
        return failStartupIn(prompts, homeDir, started.message());
    auto lists = loadImageLists(*session);
    if (!lists)
        return failStartupIn(prompts, homeDir, lists.message());

    FirstPaintWatch firstPaint;
    if (qEnvironmentVariableIsSet("TERRAVIK_QUIT_AFTER_FIRST_PAINT"))
        application.installEventFilter(&firstPaint);
    TMainWin window(*session, *lists, prompts);
    prompts.setParent(&window);
    const QString memory = windowMemoryFile();
    placeAtStart(window, readRememberedWindow(memory));
    window.show();
    int exitCode = application.exec();
    // Only a window the user closed is remembered: a run stopped from outside leaves the last
    // remembered place as it was.
    if (!window.isVisible() && !writeRememberedWindow(memory, rememberedFrom(window)))
        std::cerr << "terravik: " << utf8(memory) << ": не удалось записать\n";
    return exitCode;
}

} // namespace terravik
