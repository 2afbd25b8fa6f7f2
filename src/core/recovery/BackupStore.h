#pragma once

#include "core/common/Result.h"
#include "core/scenario/ScenarioFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace terravik {

// The folder of the earlier versions in the user's data folder, away from every scenario
// folder the game lists.
inline constexpr char BackupFolderName[] = "backups";

// One earlier version of a scenario: its files as they were before a save replaced them.
struct BackupVersion {
    std::filesystem::path folder;
    std::filesystem::path scenario; // the descriptor whose earlier version this is
    std::string descriptorName;     // the descriptor's name among the copies
    std::vector<std::string> files; // the copies: the descriptor, then the data files it names
    std::int64_t savedAt = 0;       // when this version had been saved, seconds since the epoch
    std::int64_t keptAt = 0;        // when a save replaced it
    std::string problem;            // why it cannot be opened; empty when it can
};

// The earlier versions of the scenarios the editor saved, each scenario in a folder of its
// own named after its descriptor and told apart by its whole path, so that two scenarios of
// one name in different folders never mix. Each version is a folder put in place whole, with
// a manifest naming the scenario it belongs to.
class BackupStore {
public:
    // `kept` versions of each scenario stay; 0 keeps none.
    BackupStore(std::filesystem::path folder, int kept)
        : m_folder(std::move(folder)), m_kept(kept) {}
    const std::filesystem::path& folder() const { return m_folder; }
    int kept() const { return m_kept; }

    // Before a save replaces the scenario of `descriptor`: the descriptor and the data files it
    // names, as they are on disk, become the newest version, and the oldest beyond the limit
    // go. Nothing is kept for a scenario not yet on disk, nor again for files the newest
    // version already holds. The scenario's files are only read.
    Status keepPreviousVersion(const std::filesystem::path& descriptor) const;

    // Every version of every scenario, the latest kept first; one whose manifest cannot be
    // read is listed with its problem.
    std::vector<BackupVersion> versions() const;
    // The version's scenario read in full, without a name: it opens as a new scenario that
    // has never been saved.
    Result<std::unique_ptr<LoadedScenario>> read(const BackupVersion& version) const;

    // The folder of the versions of the scenario of `descriptor`.
    std::filesystem::path scenarioFolder(const std::filesystem::path& descriptor) const;

private:
    std::filesystem::path m_folder;
    int m_kept;
};

} // namespace terravik
