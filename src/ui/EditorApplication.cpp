#include "ui/EditorApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace terravik {

bool prepareEditorApplication(QApplication& application) {
    QApplication::setApplicationName("Terravik");
    auto* translator = new QTranslator(&application);
    if (!translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace terravik
