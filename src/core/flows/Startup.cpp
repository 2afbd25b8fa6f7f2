/*
 * Brings a session from empty to ready for use: shared data, configuration, tile rules, view
 * settings, a first scenario and the unit kind names. runCoreStartup drives the sequence, and its
 * first part, loadSharedData, also works alone. Later steps read what earlier ones stored in the
 * session, such as the rules file name and the scenario folder in Config, so the order matters. An
 * error returns at once and leaves in the session what was already stored.
 */
#include "core/flows/Startup.h"

#include "core/common/FileIo.h"
#include "core/common/Paths.h"
#include "core/flows/ScenarioFlows.h"
#include "core/text/Cp1251.h"
#include "core/text/TextLines.h"

namespace terravik {

namespace {

constexpr int DefaultMapSize = 100;

// The name books may be missing; the unit types may not.
Status readSharedData(Session& session) {
    // An error from either name book still ends the reading, so the tolerance for a missing one
    // has to lie in its loader.
    if (Status read = session.CityNames.LoadCityNames(session.dataFile(CityNamesFileName)); !read)
        return read;
    if (Status read = session.NameParts.LoadNameParts(session.dataFile(NamePartsFileName)); !read)
        return read;
    return session.UnitTypes.LoadUnitTypes(session.dataFile(UnitTypesFileName));
}

Status readConfiguration(Session& session) {
    auto ini = IniFile::open(session.dataFile(ConfigFileName));
    if (!ini)
        return ini.error();
    session.Config = StartupConfig::fromIni(ini->document());
    return {};
}

// Needs readConfiguration to have run, since the name of the rules file comes from Config.
Status readTileRules(Session& session) {
    auto rules = ReadTileRules(session.dataFile(session.Config.IconHowFile));
    if (!rules)
        return rules.error();
    session.TileRules = *rules;
    return {};
}

} // namespace

Status loadSharedData(Session& session, const std::filesystem::path& homeDir) {
    session.HomeDir = homeDir;
    if (Status read = readSharedData(session); !read)
        return read;
    if (Status read = readConfiguration(session); !read)
        return read;
    return readTileRules(session);
}

Result<std::vector<std::string>> readTextLines(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path, MaxTextFileSize);
    if (!bytes)
        return bytes.error();
    // The view refers to `bytes`, which lives until the return; the lines that come back are
    // strings of their own.
    return decodeTextLines(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::vector<std::string> decodeTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    for (const std::string& line : splitLines(bytes))
        lines.push_back(decodeCp1251(line));
    return lines;
}

std::string configuredScenarioFolder(const std::filesystem::path& workingDir,
                                     const std::string& scnSubDir) {
    // The loop strips trailing separators but keeps a lone "/". "/home/ed/" with "\Maps" gives
    // "/home/ed/Maps/", and with "Maps" it gives "/home/edMaps/".
    std::string folder = workingDir.string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + withNativeSeparators(scnSubDir) + "/";
}

void setUpDefaultScenario(Session& session) {
    ScenarioState& scn = session.Scn;
    // The size is set first because mapSize(), passed to NewMap below, has to describe the new
    // map.
    scn.MapW = DefaultMapSize;
    scn.MapH = DefaultMapSize;
    session.Map.NewMap(DefaultMapSize, DefaultMapSize, 0, scn.mapSize());
    session.Cities.ClearCities();
    session.Armies.ClearArmies();
    scn.ScnMoney = DefaultMoney;
    scn.ScnDescription = DefaultDescription;
    scn.ScnAuthor = DefaultAuthor;
}

Status runCoreStartup(Session& session, const std::filesystem::path& homeDir, int screenWidth,
                      FirstScenario first, UserPrompts* prompts) {
    session.View.GridOn = true;
    session.PaintPending = false;
    session.MapInputOn = true;
    if (Status read = loadSharedData(session, homeDir); !read)
        return read;
    // An empty name selects the default scenario below, whether the caller asked for it or the
    // configuration names none.
    session.Scn.ScnName = first == FirstScenario::Configured ? session.Config.ScnName : "";
    session.Map.SmallPreview = RgbPicture();

    session.View.Mode = chooseDisplayMode(screenWidth);
    session.View.applyLayout(session.View.layout());

    session.View.ViewX = session.View.ViewY = 1;
    session.View.CellX = session.View.CellY = 1;
    if (session.Scn.ScnName.empty()) {
        setUpDefaultScenario(session);
    } else {
        // loadConfiguredScenario takes its folder from the session, so ScnDir must be filled in
        // before the call.
        session.Scn.ScnDir = configuredScenarioFolder(homeDir, session.Config.ScnSubDir);
        if (Status opened = loadConfiguredScenario(session, prompts); !opened)
            return opened;
    }

    session.Random.seedFromClock();
    // Read last, so a failure here ends start-up with an error even though a scenario is already
    // in place.
    auto kinds = readTextLines(session.dataFile(UnitKindFileName));
    if (!kinds)
        return kinds.error();
    session.UnitKindNames = *kinds;
    return {};
}

} // namespace terravik
