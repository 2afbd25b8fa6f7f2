/*
 * Turns the user's settings file into an EditorSettings value, and writes a commented file of
 * defaults when there is none. readEditorSettings either writes that text and returns the
 * defaults, or passes the file's bytes through IniDocument to fromIni. Failures to create or read
 * the file are not reported: the caller gets the defaults.
 */
#include "core/recovery/EditorSettings.h"

#include "core/common/FileIo.h"

namespace terravik {

namespace {

// A value out of range falls back to the default and is not clamped: Interval=100000 exceeds 86400
// and gives 60, while 0 passes, since it switches the feature off.
int inRange(const IniDocument& ini, const char* section, const char* key, int byDefault, int most) {
    int value = ini.readInteger(section, key, byDefault);
    return value < 0 || value > most ? byDefault : value;
}

} // namespace

EditorSettings EditorSettings::fromIni(const IniDocument& ini) {
    return {inRange(ini, "Autosave", "Interval", DefaultAutosaveSeconds, LongestAutosaveSeconds),
            inRange(ini, "Backups", "Kept", DefaultBackupsKept, MostBackupsKept)};
}

std::string defaultEditorSettingsText() {
    return "; Настройки редактора Terravik\n"
           "[Autosave]\n"
           "; через сколько секунд правки копируются в папку восстановления, 0 выключает\n"
           "Interval=" +
           std::to_string(DefaultAutosaveSeconds) +
           "\n"
           "[Backups]\n"
           "; сколько предыдущих версий каждого сценария хранить, 0 не хранит ни одной\n"
           "Kept=" +
           std::to_string(DefaultBackupsKept) + "\n";
}

EditorSettings readEditorSettings(const std::filesystem::path& file) {
    if (isAbsent(file)) {
        std::string text = defaultEditorSettingsText();
        std::error_code ignored;
        // The error is dropped because a folder that could not be made only makes the write below
        // fail as well, and the defaults are returned either way.
        std::filesystem::create_directories(file.parent_path(), ignored);
        (void)writeFileAtomically(file, Bytes(text.begin(), text.end()));
        return {};
    }
    auto bytes = readFileBytes(file, MaxTextFileSize);
    if (!bytes)
        return {};
    return EditorSettings::fromIni(IniDocument::parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
}

} // namespace terravik
