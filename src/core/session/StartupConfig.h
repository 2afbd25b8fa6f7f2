#pragma once

#include "core/text/IniDocument.h"

#include <string>

namespace terravik {

// mapkraft.ini, read once at start and never written.
struct StartupConfig {
    std::string TerrainFile = "terrain.bmp";
    std::string UnitsFile = "units.bmp";
    std::string IconHowFile = "Icons.how";
    std::string ScnSubDir;
    std::string ScnName;

    static StartupConfig fromIni(const IniDocument& ini);
};

} // namespace terravik
