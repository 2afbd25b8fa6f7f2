/*
 * Translates between a scenario's descriptor and ScenarioState. Reading validates the size before
 * assigning any field; writing runs in two steps on a loaded or fresh document, first the data
 * file names, then the settings. The first step also changes the state, filling or clearing names
 * to match which tables have content. Race switches are not symmetrical: they are read from the
 * file into the state but written from the owners found in the city table.
 */
#include "core/scenario/ScnDescriptor.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/common/SafeFileSet.h"
#include "core/map/MapGrid.h"
#include "core/text/WholeNumber.h"

#include <optional>

namespace terravik {

namespace {

constexpr char FilesSection[] = "Files";
constexpr char MapSizeSection[] = "MapSize";
constexpr char RacesSection[] = "Races";

// What a descriptor without the keys reads as; a new scenario starts with other values.
constexpr char ReadDefaultAuthor[] = "Narod";
constexpr std::int32_t ReadDefaultMapSize = 30;

// One side of the size as the descriptor gives it: its value, and the text a refusal shows. A
// side that is no 32-bit number takes the map file's size, but the message shows what the
// file says, not the default it stands in for.
struct GivenSide {
    std::optional<std::int32_t> value;
    std::string shown;
};

GivenSide givenSide(const IniDocument& descriptor, const char* key) {
    std::optional<std::string> text = descriptor.value(MapSizeSection, key);
    std::optional<std::int32_t> value = parseProfileInteger(text.value_or(""));
    // Text that is not blank is shown as written even when it gave no number; a missing key shows
    // as 30.
    std::string shown = text && !trimmedText(*text).empty()
                            ? printableText(trimmedText(*text))
                            : std::to_string(value.value_or(ReadDefaultMapSize));
    return {value, shown};
}

} // namespace

std::filesystem::path scnDescriptorPath(const ScenarioState& scn) {
    return scn.filePath(scn.ScnName);
}

// scn must already hold ScnDir and ScnName, which are not set here and which the error message
// uses.
Status readScnDescriptor(const IniDocument& descriptor, ScenarioState& scn) {
    GivenSide givenWidth = givenSide(descriptor, "X");
    GivenSide givenHeight = givenSide(descriptor, "Y");
    // The default only gives the checks and fields below a value; MapWRead or MapHRead, set to
    // false further down, tells settleMapSize to take that side from the map header.
    std::int32_t width = givenWidth.value.value_or(ReadDefaultMapSize);
    std::int32_t height = givenHeight.value.value_or(ReadDefaultMapSize);
    // Refused before the first assignment, so a bad size leaves scn as it was.
    if (width < 1 || height < 1 || width > GridColumns || height > GridRows)
        return Error(describeFile(scnDescriptorPath(scn)) +
                     INTERFACE_TEXT("core", ": размер карты ") + givenWidth.shown + " × " +
                     givenHeight.shown + INTERFACE_TEXT("core", " вне пределов 1 × 1 … ") +
                     std::to_string(GridColumns) + " × " + std::to_string(GridRows));
    scn.CitiesFileName = descriptor.readString("files", "Cities", "");
    scn.MapFileName = descriptor.readString(FilesSection, "Map", "");
    scn.ArmiesFileName = descriptor.readString(FilesSection, "Units", "");
    scn.MapW = width;
    scn.MapH = height;
    scn.MapWRead = givenWidth.value.has_value();
    scn.MapHRead = givenHeight.value.has_value();
    scn.ScnMoney = descriptor.readInteger(FilesSection, "Money", DefaultMoney);
    scn.ScnAuthor = descriptor.readString(FilesSection, "Autor", ReadDefaultAuthor);
    scn.ScnDescription = descriptor.readString(FilesSection, "Description", DefaultDescription);
    // A race without a key is on; a key turns it on only by reading exactly yes, so Yes or 1
    // leaves it off.
    for (int k = 1; k <= PlayerRaceCount; ++k)
        scn.RaceOn[std::size_t(k)] =
            descriptor.readString(RacesSection, std::to_string(k), "yes") == "yes";
    return {};
}

Result<IniDocument> loadScnDescriptor(const ScenarioState& scn) {
    auto file = IniFile::open(scnDescriptorPath(scn));
    if (!file)
        return file.error();
    return file->document();
}

Status ReadScnDescriptor(ScenarioState& scn) {
    auto descriptor = loadScnDescriptor(scn);
    if (!descriptor)
        return descriptor.error();
    return readScnDescriptor(*descriptor, scn);
}

Status saveScnDescriptor(const ScenarioState& scn, const IniDocument& descriptor) {
    std::string text = descriptor.serialize();
    return saveFileSafely(scnDescriptorPath(scn), Bytes(text.begin(), text.end()));
}

// An existing name is kept whatever baseName says; only an empty one is derived, so coast gives
// coast.map. The state is updated along with the descriptor because the save takes its file paths
// from scn.
void WriteScnDescriptorFileNames(IniDocument& descriptor, ScenarioState& scn,
                                 const std::string& baseName, const TCityTable& cities,
                                 const TArmyTable& armies) {
    if (scn.MapFileName.empty())
        scn.MapFileName = baseName + ".map";
    descriptor.writeString(FilesSection, "Map", scn.MapFileName);

    if (cities.Count > 0) {
        if (scn.CitiesFileName.empty())
            scn.CitiesFileName = baseName + ".cts";
        // A save of the empty table removed the key; an undo brings the cities back, and the
        // key its place after the map's.
        descriptor.writeStringAfter(FilesSection, "Cities", scn.CitiesFileName, "Map");
    } else {
        // A key left behind would bring the old cities back at the next open.
        scn.CitiesFileName.clear();
        descriptor.removeKey(FilesSection, "Cities");
    }

    // The Units key is placed after Cities when that key was just written, and otherwise after
    // Map, which is written in every case.
    if (armies.Count > 0) {
        if (scn.ArmiesFileName.empty())
            scn.ArmiesFileName = baseName + ".uts";
        descriptor.writeStringAfter(FilesSection, "Units", filePart(scn.ArmiesFileName),
                                    cities.Count > 0 ? "Cities" : "Map");
    } else {
        // The cleared name also keeps the save from adding an army file. If armies return while it
        // is still empty, the name is built from baseName, even where it was different before.
        scn.ArmiesFileName.clear();
        descriptor.removeKey(FilesSection, "Units");
    }
}

void WriteScnDescriptorSettings(IniDocument& descriptor, const ScenarioState& scn,
                                const TCityTable& cities) {
    descriptor.writeInteger(MapSizeSection, "X", scn.MapW);
    descriptor.writeInteger(MapSizeSection, "Y", scn.MapH);

    // The game's own data files; this program never reads these keys.
    descriptor.writeString(FilesSection, "Armies", "Armies.dat");
    descriptor.writeString(FilesSection, "Races", "race.nm");
    descriptor.writeString(FilesSection, "Captains", "Captain.nm");
    descriptor.writeString(FilesSection, "Randomnames", "rnames.dat");

    descriptor.writeString(FilesSection, "Autor", scn.ScnAuthor);
    descriptor.writeString(FilesSection, "Description", scn.ScnDescription);
    descriptor.writeInteger(FilesSection, "Money", scn.ScnMoney);

    // Owner numbers run one above race numbers: race 1 is yes when some city has owner 2, race 10
    // when one has owner 11. scn.RaceOn is not consulted, so a race without a city is written as
    // no even if it was on.
    for (int k = 1; k <= PlayerRaceCount; ++k)
        descriptor.writeString(RacesSection, std::to_string(k),
                               cities.HasCityOfOwner(static_cast<std::uint8_t>(k + 1)) ? "yes"
                                                                                       : "no");
}

// Rewrites the descriptor alone, without the data files. scn may come back with names filled or
// cleared even when the final save fails.
Status WriteScnDescriptor(ScenarioState& scn, const std::string& baseName, const TCityTable& cities,
                          const TArmyTable& armies) {
    auto descriptor = loadScnDescriptor(scn);
    if (!descriptor)
        return descriptor.error();
    WriteScnDescriptorFileNames(*descriptor, scn, baseName, cities, armies);
    WriteScnDescriptorSettings(*descriptor, scn, cities);
    return saveScnDescriptor(scn, *descriptor);
}

} // namespace terravik
