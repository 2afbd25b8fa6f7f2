/*
 * Works out which files the editor needs before it can start and turns the absent ones into a
 * message for the user. The configuration is read first, because it supplies three of the seven
 * names. Each name is then looked up through the same pair of folders, and the report lists the
 * ones that did not lead to a regular file. Nothing is kept between calls, so each call looks at
 * the disk again.
 */
#include "core/session/SharedDataFiles.h"

#include "core/common/InterfaceText.h"
#include "core/scenario/UnitTypes.h"
#include "core/session/DataFolder.h"
#include "core/text/IniDocument.h"

#include <system_error>

namespace terravik {

namespace {

StartupConfig configOf(const DataFolders& folders) {
    auto ini = IniFile::open(findDataFile(folders, ConfigFileName));
    // An unreadable mapkraft.ini is start-up's own error to report; the defaults name the
    // files a data folder holds.
    return ini ? StartupConfig::fromIni(ini->document()) : StartupConfig();
}

} // namespace

std::vector<std::string> requiredSharedDataFiles(const StartupConfig& config) {
    return {UnitTypesFileName, config.IconHowFile, UnitKindFileName, config.TerrainFile,
            config.UnitsFile,  FlagsFileName,      RoadsFileName};
}

std::vector<std::string> missingSharedDataFiles(const std::filesystem::path& homeDir,
                                                const std::filesystem::path& installedDir) {
    const DataFolders folders{homeDir, installedDir};
    std::vector<std::string> missing;
    for (const std::string& name : requiredSharedDataFiles(configOf(folders))) {
        std::error_code error;
        // The overload with an error code does not throw when the file's status cannot be read;
        // such a file counts as missing, and so does a folder of that name.
        if (!std::filesystem::is_regular_file(findDataFile(folders, name), error))
            missing.push_back(name);
    }
    return missing;
}

std::string missingSharedDataReport(const std::filesystem::path& homeDir,
                                    const std::filesystem::path& installedDir) {
    std::vector<std::string> missing = missingSharedDataFiles(homeDir, installedDir);
    if (missing.empty())
        return {};
    std::string names;
    for (const std::string& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    return INTERFACE_TEXT("core", "В папке \"") + homeDir.string() +
           INTERFACE_TEXT("core", "\" нет общих файлов данных: ") + names +
           INTERFACE_TEXT(
               "core",
               ".\n\nПапку данных пишет генератор: terravik-datagen ПАПКА, затем редактор "
               "запускается в ней: terravik ПАПКА.\nВ исходниках Terravik то и другое делает "
               "./setup editor (папка build/data).");
}

} // namespace terravik
