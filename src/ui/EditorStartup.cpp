#include "ui/EditorStartup.h"

#include "core/app/DataFolder.h"
#include "core/app/Startup.h"
#include "render/ImageLists.h"
#include "ui/AppIcon.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <memory>

namespace terravik {

namespace {

constexpr int StartupFailed = 1;

int failStartup(QtPrompts& prompts, const std::string& message) {
    prompts.showError("Terravik не может запуститься.\n" + message);
    return StartupFailed;
}

} // namespace

int runEditor(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Terravik");
    QApplication::setApplicationDisplayName("Terravik");
    // Every window and dialog takes the program's icon; the desktop file names the same id.
    QApplication::setWindowIcon(terravikIcon());
    QGuiApplication::setDesktopFileName("org.terravik.Terravik");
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
    if (Status started = runCoreStartup(*session, std::filesystem::current_path(), screenWidth);
        !started)
        return failStartup(prompts, started.message());
    auto lists = loadImageLists(*session);
    if (!lists)
        return failStartup(prompts, lists.message());

    TMainWin window(*session, *lists, prompts);
    prompts.setParent(&window);
    window.show();
    return application.exec();
}

} // namespace terravik
