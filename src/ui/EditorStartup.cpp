#include "ui/EditorStartup.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/flows/Startup.h"
#include "core/recovery/BackupStore.h"
#include "core/recovery/EditorSettings.h"
#include "core/recovery/RecoveryStore.h"
#include "core/session/DataFolder.h"
#include "core/session/SharedDataFiles.h"
#include "render/ImageLists.h"
#include "render/WaitedThread.h"
#include "translations/InterfaceTranslation.h"
#include "ui/EditorApplication.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompts.h"
#include "ui/QtText.h"
#include "ui/RecentScenariosMenu.h"
#include "ui/WindowMemory.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace terravik {

namespace {

constexpr int StartupFailed = 1;
constexpr int BadStart = 2;

// Said on standard error too, for a start from a terminal or a script, where no one may be
// there to read the box.
int failStartup(QtPrompts& prompts, const std::string& message) {
    std::cerr << "terravik: " << message << "\n";
    prompts.showError(INTERFACE_TEXT("editor", "Terravik не может запуститься.") + "\n" + message);
    return StartupFailed;
}

// A wrong argument or a missing display is said in one line, with no window: the user typed
// the command and reads its answer where it was typed.
int refuseStart(const std::string& message) {
    std::cerr << "terravik: " << message << "\n";
    return BadStart;
}

// While the platform starts, its warnings are held back; when it cannot start at all Qt would
// end in a fatal message and an abort, and says so in English over several lines: one line of
// ours and the status of a bad start instead.
void refuseWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    const char* display = std::getenv("DISPLAY");
    std::string where = display && *display ? " \"" + std::string(display) + "\"" : "";
    std::fputs(
        ("terravik: " +
         fillText(INTERFACE_TEXT("editor", "не удалось подключиться к дисплею%1 (без экрана: "
                                           "QT_QPA_PLATFORM=offscreen)"),
                  {where}) +
         "\n")
            .c_str(),
        stderr);
    std::_Exit(BadStart);
}

// A folder without the shared data is the likeliest failure of a first start: it gets the
// whole list of what is missing and where a data folder comes from, not the first file only.
int failStartupIn(QtPrompts& prompts, const std::filesystem::path& homeDir,
                  const std::filesystem::path& installedDir, const std::string& message) {
    std::string report = missingSharedDataReport(homeDir, installedDir);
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

// What can be refused before Qt starts: no display to open a window on, a folder that cannot
// be entered. Empty when the start may go on.
std::string refusalBeforeQt(const EditorStart& start) {
    std::string reason = missingDisplayReason(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!reason.empty() || !start.folder)
        return reason;
    std::error_code failure;
    std::filesystem::current_path(*start.folder, failure);
    if (failure)
        return fillText(INTERFACE_TEXT("editor", "папка \"%1\" недоступна: %2"),
                        {start.folder->string(), systemReason(failure.value())});
    return {};
}

// As if launched in the folder given: an installed editor started outside a data folder of its
// own works in the user's folder, in front of the installed one, which is returned.
Result<std::filesystem::path> enterDataFolders() {
    auto folders = prepareEditorDataFolder(currentDataFolderPlaces());
    if (!folders)
        return folders.error();
    std::error_code failure;
    std::filesystem::current_path(folders->own, failure);
    if (failure)
        return Error(
            fillText(INTERFACE_TEXT("editor", "Папка \"%1\" недоступна"), {folders->own.string()}));
    return folders->installed;
}

// The copies that editors no longer running left, found before this one claims its own slot of
// the recovery folder; without a slot the editor runs without autosave, and says so.
struct RecoveryAtStart {
    FoundRecoveries found;
    std::optional<RecoverySlot> slot;
};

RecoveryAtStart prepareRecovery(int autosaveSeconds) {
    RecoveryStore store(userRecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
    RecoveryAtStart recovery;
    if (auto found = store.findAbandoned())
        recovery.found = std::move(*found);
    else
        std::cerr << "terravik: " << found.message() << "\n";
    if (autosaveSeconds == 0)
        return recovery;
    if (auto slot = store.claimSlot(::getpid()))
        recovery.slot = std::move(*slot);
    else
        std::cerr << "terravik: " << INTERFACE_TEXT("editor", "автосохранение выключено: ")
                  << slot.message() << "\n";
    return recovery;
}

} // namespace

int runEditor(const EditorStart& start, char* program) {
    if (std::string refusal = refusalBeforeQt(start); !refusal.empty())
        return refuseStart(refusal);
    // Qt sees no arguments: they are the editor's own, read before Qt starts.
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    qInstallMessageHandler(refuseWithoutDisplay);
    QApplication application(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    // Fontconfig reads its configuration and lists the fonts while the core starts: the first
    // control with a text would wait for it otherwise. The database guards itself.
    WaitedThread fonts([] { QFontDatabase::families(); });
    // The application's name first: it names the configuration folder the choice is kept in.
    QApplication::setApplicationName("Terravik");
    if (!prepareEditorApplication(application, chosenLanguage(languageSettingsFile())))
        std::cerr << "terravik: перевод Qt на русский не найден (пакет qt6-translations-l10n)\n";
    QtPrompts prompts;
    auto installed = enterDataFolders();
    if (!installed)
        return failStartup(prompts, installed.message());
    const std::filesystem::path installedDir = *installed;

    auto session = std::make_unique<Session>();
    session->InstalledDir = installedDir;
    // The listing of the cities of every opened scenario; the user's own cache folder, where
    // no one else can plant a link.
    session->ListingFile =
        utf8(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) + "/cit";
    int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    std::filesystem::path homeDir = std::filesystem::current_path();
    FirstScenario first = start.scenario ? FirstScenario::Default : FirstScenario::Configured;
    if (Status started = runCoreStartup(*session, homeDir, screenWidth, first, &prompts); !started)
        return failStartupIn(prompts, homeDir, installedDir, started.message());
    // The sheets are decoded while the window is made, which reads them only once it shows.
    ImageLists lists;
    Status decoded;
    WaitedThread decoding([&session, &lists, &decoded] {
        auto loaded = loadImageLists(*session);
        if (loaded)
            lists = std::move(*loaded);
        else
            decoded = loaded.error();
    });

    FirstPaintWatch firstPaint;
    if (qEnvironmentVariableIsSet("TERRAVIK_QUIT_AFTER_FIRST_PAINT"))
        application.installEventFilter(&firstPaint);
    TMainWin window(*session, lists, prompts);
    decoding.wait();
    if (!decoded)
        return failStartupIn(prompts, homeDir, installedDir, decoded.message());
    prompts.setParent(&window);
    const QString memory = windowMemoryFile();
    placeAtStart(window, readRememberedWindow(memory));
    window.keepRecentScenariosIn(recentScenariosFile());
    const EditorSettings settings = readEditorSettings(editorSettingsFile());
    RecoveryAtStart recovery = prepareRecovery(settings.autosaveSeconds);
    if (recovery.slot)
        window.keepRecoveryIn(std::move(*recovery.slot), settings.autosaveSeconds);
    // Never beside the scenarios: without a home there is no place for earlier versions.
    if (std::filesystem::path data = userDataFolder(currentDataFolderPlaces()); data.is_absolute())
        window.keepBackupsIn(data / BackupFolderName, settings.backupsKept);
    window.keepOptionsIn(editorOptionsFile());
    window.keepLanguageIn(languageSettingsFile());
    window.show();
    // Asked, and a scenario opened as "Загрузить" opens one, once the window is up to show the
    // question and a failure over it.
    QTimer::singleShot(0, &window, [&window, &start, &recovery] {
        window.offerRecovery(recovery.found);
        recovery.found = {}; // the copies turned down are free for another editor
        if (start.scenario)
            window.openScenarioFile(*start.scenario);
    });
    int exitCode = application.exec();
    // Only a window the user closed is remembered: a run stopped from outside leaves the last
    // remembered place as it was.
    if (!window.isVisible() && !writeRememberedWindow(memory, rememberedFrom(window)))
        std::cerr << "terravik: " << utf8(memory)
                  << INTERFACE_TEXT("editor", ": не удалось записать") << "\n";
    return exitCode;
}

} // namespace terravik
