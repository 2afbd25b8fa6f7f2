// terravik-docpictures DATA_DIR OUT_DIR: the editor's windows, each in a typical state, on
// the data folder DATA_DIR, written as PNG files into OUT_DIR. Runs offscreen.

#include "GuidePictures.h"
#include "ScriptedAnswers.h"
#include "SheetPictures.h"
#include "WindowCamera.h"
#include "core/app/Startup.h"
#include "render/ImageLists.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <iostream>

using namespace terravik;

// Prepares the folders, starts the core on the data folder, shows the main window with scripted
// answers and takes the guide and sheet pictures. Returns 2 for wrong usage and 1 for a failed
// step, picture or reported error.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Terravik");
    if (argc != 3) {
        std::cerr << "usage: terravik-docpictures DATA_DIR OUT_DIR\n";
        return 2;
    }
    // Made absolute before the current folder changes to DATA_DIR; a relative OUT_DIR would
    // otherwise be looked up inside the data folder.
    QString outFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(outFolder) || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot use the folders " << argv[1] << " and " << argv[2] << '\n';
        return 1;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::cerr << "no scratch folder\n";
        return 1;
    }

    Session session;
    session.ListingFile = QDir(scratch.path()).filePath("cit").toStdString();
    int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    if (Status started = runCoreStartup(session, std::filesystem::current_path(), screenWidth);
        !started) {
        std::cerr << started.message() << '\n';
        return 1;
    }
    auto lists = loadImageLists(session);
    if (!lists) {
        std::cerr << lists.message() << '\n';
        return 1;
    }

    ScriptedAnswers answers;
    TMainWin window(session, *lists, answers);
    window.show();
    QApplication::processEvents();

    WindowCamera camera(outFolder);
    // The output folder serves as scratch here, since the temporary folder's name differs from run
    // to run and would show in the import dialog.
    takeGuidePictures(window, answers, camera, outFolder.toStdString());
    // Nothing was changed that a close should ask about.
    session.Scn.Modified = false;
    window.hide();
    int sheetFailures = writeSheetPictures(session, outFolder);
    // The sum is compared with 0 before the choice, so a single failure of any of the three kinds
    // gives exit code 1.
    return camera.failures() + sheetFailures + int(answers.errors().size()) == 0 ? 0 : 1;
}
