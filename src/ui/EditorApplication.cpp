#include "ui/EditorApplication.h"

#include "translations/InterfaceTranslation.h"
#include "ui/AppIcon.h"

#include <QApplication>

namespace terravik {

bool prepareEditorApplication(QApplication& application, InterfaceLanguage language) {
    QApplication::setApplicationName("Terravik");
    // Every window and dialog takes the program's icon; the desktop file has the same id.
    QApplication::setWindowIcon(terravikIcon());
    QGuiApplication::setDesktopFileName("org.terravik.Terravik");
    return installInterfaceLanguage(application, language);
}

} // namespace terravik
