/*
 * Copies settings from a parsed INI document over the built-in defaults; a key that is present but
 * empty replaces its default with an empty string.
 */
#include "core/session/StartupConfig.h"

namespace terravik {

StartupConfig StartupConfig::fromIni(const IniDocument& ini) {
    StartupConfig config;
    config.TerrainFile = ini.readString("Files", "Icons", config.TerrainFile);
    config.UnitsFile = ini.readString("Files", "Units", config.UnitsFile);
    config.IconHowFile = ini.readString("Files", "IconHOW", config.IconHowFile);
    config.ScnSubDir = ini.readString("Scenarios", "Dir", "");
    config.ScnName = ini.readString("Scenarios", "Scenario", "");
    return config;
}

} // namespace terravik
