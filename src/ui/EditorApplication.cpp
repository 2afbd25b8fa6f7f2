#include "ui/EditorApplication.h"

#include "ui/AppIcon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace terravik {

bool prepareEditorApplication(QApplication& application) {
    QApplication::setApplicationName("Terravik");
    // Every window and dialog takes the program's icon; the desktop file has the same id.
    QApplication::setWindowIcon(terravikIcon());
    QGuiApplication::setDesktopFileName("org.terravik.Terravik");
    auto* translator = new QTranslator(&application);
    if (!translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace terravik
