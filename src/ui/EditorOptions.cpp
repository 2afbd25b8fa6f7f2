/*
 * Keeps the on/off choices of the menus in an INI file. Reading and writing walk the same table of
 * keys, so a choice added there is both loaded and saved.
 */
#include "ui/EditorOptions.h"

#include <QSettings>
#include <QStandardPaths>

namespace terravik {

namespace {

// Each choice under its key, read and written alike.
template <class Visit> void eachChoice(EditorOptions& options, Visit visit) {
    visit("View/rivers", options.layers.rivers);
    visit("View/roads", options.layers.roads);
    visit("View/armies", options.layers.armies);
    visit("View/cities", options.layers.cities);
    visit("View/grid", options.gridOn);
    visit("Blocks/withCitiesAndArmies", options.blocks.withOccupants);
    visit("Blocks/clearToBrush", options.blocks.clearToBrush);
}

} // namespace

QString editorOptionsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/options.ini";
}

EditorOptions readEditorOptions(const QString& file) {
    QSettings settings(file, QSettings::IniFormat);
    EditorOptions options;
    eachChoice(options, [&](const char* key, bool& choice) {
        // The field's initial value is the fallback: without "View/grid" in the file, gridOn stays
        // true.
        choice = settings.value(key, choice).toBool();
    });
    return options;
}

bool writeEditorOptions(const QString& file, const EditorOptions& options) {
    QSettings settings(file, QSettings::IniFormat);
    // The visitor takes a plain bool&, so a const struct cannot be walked; the copy can.
    EditorOptions written = options;
    eachChoice(written, [&](const char* key, bool& choice) { settings.setValue(key, choice); });
    // Forces the write now; otherwise it could happen in the destructor, after the status below
    // was read.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace terravik
