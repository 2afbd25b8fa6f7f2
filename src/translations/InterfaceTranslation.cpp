/*
 * Settles which language the interface uses and connects its texts. A readable saved choice wins
 * over the process locale. Russian loads no catalogue of the program's own, since the source texts
 * serve as they stand; for other languages the core gets a lookup function, through the
 * application's translators or straight from one catalogue.
 */
#include "translations/InterfaceTranslation.h"

#include "core/common/InterfaceText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>

namespace terravik {

namespace {

QString catalogueName(InterfaceLanguage language) {
    return QString(":/i18n/terravik_%1.qm").arg(languageCode(language));
}

} // namespace

InterfaceLanguage chosenLanguage(const QString& settingsFile) {
    QFile file(settingsFile);
    // A missing, unreadable or unrecognised setting falls through to the locale.
    if (!settingsFile.isEmpty() && file.open(QIODevice::ReadOnly))
        if (auto chosen = languageOfSetting(file.read(4096).toStdString()))
            return *chosen;
    return languageOfLocale(processLocale());
}

QString languageSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/language.ini";
}

bool keepLanguageChoice(const QString& settingsFile, InterfaceLanguage language) {
    // QSaveFile does not create folders, so the path must exist before the open.
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QSaveFile file(settingsFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(languageSettingText(language)));
    // The old file is replaced only here, so a failed save leaves the earlier choice intact; an
    // earlier write error also makes this return false.
    return file.commit();
}

bool installInterfaceLanguage(QCoreApplication& application, InterfaceLanguage language) {
    if (language != InterfaceLanguage::Russian) {
        auto* catalogue = new QTranslator(&application);
        if (catalogue->load(catalogueName(language)))
            QCoreApplication::installTranslator(catalogue);
    }
    // Asks the application on each call, which returns the source text when no translator has it.
    setInterfaceTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    // English is Qt's own language: its buttons need no catalogue (qtbase_en is empty).
    if (language == InterfaceLanguage::English)
        return true;
    auto* qtOwn = new QTranslator(&application);
    if (!qtOwn->load(QString("qtbase_") + languageCode(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The program's own texts are already set up by now; false concerns Qt's alone.
        delete qtOwn;
        return false;
    }
    return QCoreApplication::installTranslator(qtOwn);
}

void useInterfaceLanguage(InterfaceLanguage language) {
    if (language == InterfaceLanguage::Russian)
        return;
    // Lives for the run: the core looks its texts up in it to the end.
    static QTranslator catalogue;
    if (!catalogue.load(catalogueName(language)))
        return;
    // The static catalogue needs no capture.
    setInterfaceTranslator([](const char* context, const char* source) {
        return catalogue.translate(context, source).toStdString();
    });
}

} // namespace terravik
