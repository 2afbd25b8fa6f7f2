#pragma once

#include "core/common/Result.h"
#include "core/text/IniDocument.h"

#include <filesystem>
#include <string>

namespace terravik {

inline constexpr int DefaultAutosaveSeconds = 60;
inline constexpr int LongestAutosaveSeconds = 24 * 60 * 60;
inline constexpr int DefaultBackupsKept = 5;
inline constexpr int MostBackupsKept = 100;

// The editor's settings of the user's configuration file (settings.ini beside window.ini):
// how often unsaved changes are copied into the recovery folder, and how many earlier
// versions of each scenario a save keeps. A missing file or key, or a value out of range,
// gives the default.
struct EditorSettings {
    int autosaveSeconds = DefaultAutosaveSeconds; // 0: no autosave
    int backupsKept = DefaultBackupsKept;         // 0: no earlier versions

    static EditorSettings fromIni(const IniDocument& ini);
};

// The file as a first start writes it, each key with a line that says what it does.
std::string defaultEditorSettingsText();

// The settings of `file`; a missing file is written with the defaults first, so that the user
// finds what can be set. A file that cannot be read or written leaves the defaults.
EditorSettings readEditorSettings(const std::filesystem::path& file);

} // namespace terravik
