/*
 * Converts between the open scenario's names and races, a RecoveryManifest, and the record text
 * stored with a recovery copy. manifestOf collects the values and encodeRecoveryManifest writes
 * them; decodeRecoveryManifest checks a record as it reads it, and restoreNames puts the values
 * back into a state. Keys and their formats must stay the same in encoding and decoding, or copies
 * already on disk are refused.
 */
#include "core/recovery/RecoveryManifest.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/recovery/ManifestText.h"

namespace terravik {

namespace {

constexpr char ManifestKind[] = "terravik recovery 1";

// One character a race, without index 0: race n is character n-1 of the text.
std::string racesText(const std::array<bool, PlayerRaceCount + 1>& raceOn) {
    std::string text;
    for (int race = 1; race <= PlayerRaceCount; ++race)
        text += raceOn[std::size_t(race)] ? '1' : '0';
    return text;
}

// Takes digits only, so a sign or a space is refused. The limit of 18 digits keeps the sum below
// the largest int64, which has 19 digits, so the multiplication cannot overflow.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::filesystem::path RecoveryManifest::scenario() const {
    // Without a descriptor the result would be the bare folder, which is not a scenario.
    if (descriptorName.empty())
        return {};
    return std::filesystem::path(scenarioFolder) / descriptorName;
}

RecoveryManifest manifestOf(const ScenarioState& scn, std::int64_t writtenAt,
                            std::int64_t processId) {
    // The values are matched to the struct's fields by position, so this order must follow their
    // declaration; two names swapped would still compile.
    return {scn.ScnDir,         scn.ScnName, scn.MapFileName, scn.CitiesFileName,
            scn.ArmiesFileName, scn.RaceOn,  writtenAt,       processId};
}

// Undoes the first six values of manifestOf. It has to come after the copy's files are read, since
// from here on the state names the user's folder instead of the copy's.
void restoreNames(ScenarioState& scn, const RecoveryManifest& manifest) {
    scn.ScnDir = manifest.scenarioFolder;
    scn.ScnName = manifest.descriptorName;
    scn.MapFileName = manifest.mapFileName;
    scn.CitiesFileName = manifest.citiesFileName;
    scn.ArmiesFileName = manifest.armiesFileName;
    scn.RaceOn = manifest.raceOn;
}

std::string encodeRecoveryManifest(const RecoveryManifest& manifest) {
    return formatManifest(ManifestKind, {{"folder", manifest.scenarioFolder},
                                         {"descriptor", manifest.descriptorName},
                                         {"map", manifest.mapFileName},
                                         {"cities", manifest.citiesFileName},
                                         {"armies", manifest.armiesFileName},
                                         {"races", racesText(manifest.raceOn)},
                                         {"written", std::to_string(manifest.writtenAt)},
                                         {"process", std::to_string(manifest.processId)}});
}

Result<RecoveryManifest> decodeRecoveryManifest(std::string_view text,
                                                const std::filesystem::path& file) {
    auto fields = parseManifest(text, ManifestKind, file);
    if (!fields)
        return fields.error();
    auto field = [&](const char* key) -> const std::string* {
        auto found = fields->find(key);
        return found == fields->end() ? nullptr : &found->second;
    };
    auto refused = [&](const std::string& what) { return Error(describeFile(file) + ": " + what); };
    RecoveryManifest manifest;
    // A missing field is refused, but an empty one is accepted: a scenario never saved has no
    // folder or descriptor to record.
    for (auto [key, target] : {std::pair{"folder", &manifest.scenarioFolder},
                               {"descriptor", &manifest.descriptorName},
                               {"map", &manifest.mapFileName},
                               {"cities", &manifest.citiesFileName},
                               {"armies", &manifest.armiesFileName}}) {
        const std::string* value = field(key);
        if (!value)
            return refused(std::string(INTERFACE_TEXT("core", "нет поля \"")) + key + "\"");
        *target = *value;
    }
    // These names go back into the scenario, so one with a folder in it is refused here. An empty
    // name stands for no file and passes.
    for (const std::string* name :
         {&manifest.mapFileName, &manifest.citiesFileName, &manifest.armiesFileName})
        if (!name->empty() && !isBareFileName(*name))
            return refused(INTERFACE_TEXT("core", "имя файла \"") + printableText(*name) +
                           INTERFACE_TEXT("core", "\" вне папки сценария"));
    // A relative folder would depend on the current directory of the process that reads the
    // record, not of the one that wrote it.
    if (!manifest.scenarioFolder.empty() &&
        !std::filesystem::path(manifest.scenarioFolder).is_absolute())
        return refused(INTERFACE_TEXT("core", "папка сценария задана не полным путём"));
    const std::string* races = field("races");
    // The length is checked before the loop below indexes the text by race, so that it cannot read
    // past the end.
    if (!races || races->size() != std::size_t(PlayerRaceCount) ||
        races->find_first_not_of("01") != std::string::npos)
        return refused(INTERFACE_TEXT("core", "поле \"races\" не читается"));
    for (int race = 1; race <= PlayerRaceCount; ++race)
        manifest.raceOn[std::size_t(race)] = (*races)[std::size_t(race - 1)] == '1';
    auto written = field("written") ? wholeNumber(*field("written")) : std::nullopt;
    auto process = field("process") ? wholeNumber(*field("process")) : std::nullopt;
    if (!written || !process)
        return refused(INTERFACE_TEXT("core", "время или процесс не читаются"));
    manifest.writtenAt = *written;
    manifest.processId = *process;
    return manifest;
}

} // namespace terravik
