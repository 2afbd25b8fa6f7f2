#pragma once

#include "core/common/Result.h"
#include "core/scenario/ScenarioState.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace terravik {

// What a recovery copy stands for: the scenario's own names (its folder and descriptor, which
// "Сохранить" writes to, empty for one never saved, and its data files), the races marked in
// the players dialog, when the copy was written and by which process.
struct RecoveryManifest {
    std::string scenarioFolder; // ScnDir
    std::string descriptorName; // ScnName
    std::string mapFileName;
    std::string citiesFileName;
    std::string armiesFileName;
    std::array<bool, PlayerRaceCount + 1> raceOn{};
    std::int64_t writtenAt = 0; // seconds since the epoch
    std::int64_t processId = 0;

    // The scenario the copy is of, as the user knows it: its descriptor, or empty.
    std::filesystem::path scenario() const;
};

// The manifest of the open scenario, written now by this process.
RecoveryManifest manifestOf(const ScenarioState& scn, std::int64_t writtenAt,
                            std::int64_t processId);
// Puts the scenario's own names and races back into a state read from the copy.
void restoreNames(ScenarioState& scn, const RecoveryManifest& manifest);

std::string encodeRecoveryManifest(const RecoveryManifest& manifest);
// A manifest of another kind, a field missing or unreadable, or names that could make a save
// write outside the scenario's folder are refused, naming `file`.
Result<RecoveryManifest> decodeRecoveryManifest(std::string_view text,
                                                const std::filesystem::path& file);

} // namespace terravik
