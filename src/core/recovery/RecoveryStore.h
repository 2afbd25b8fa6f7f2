#pragma once

#include "core/common/Result.h"
#include "core/recovery/FileLock.h"
#include "core/recovery/RecoveryManifest.h"
#include "core/recovery/RecoverySnapshot.h"
#include "core/scenario/ScenarioFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace terravik {

// $XDG_STATE_HOME/terravik/recovery when XDG_STATE_HOME is an absolute path, else
// ~/.local/state/terravik/recovery, else empty: the editor's own place, never the user's files.
std::filesystem::path userRecoveryFolder(const char* xdgStateHome, const char* home);

// The folder of one editor's recovery copy, locked by that editor for as long as it runs, so
// that no other editor takes a running one's copy for abandoned. It holds at most one copy of
// the open scenario: its four files as a save as would write them, under fixed names, and the
// manifest naming what they are a copy of, put in place together as one step.
class RecoverySlot {
public:
    RecoverySlot(std::filesystem::path store, std::filesystem::path folder, FileLock lock)
        : m_store(std::move(store)), m_folder(std::move(folder)), m_lock(std::move(lock)) {}
    RecoverySlot(RecoverySlot&&) noexcept = default;
    RecoverySlot& operator=(RecoverySlot&&) noexcept = default;

    const std::filesystem::path& folder() const { return m_folder; }
    bool holdsCopy() const;

    // The snapshot's scenario and manifest replace the copy there was.
    Status write(RecoverySnapshot& snapshot);
    // The copy goes; the folder stays this editor's.
    Status clear();
    // The folder goes with its copy and its lock; the slot is then empty and holds nothing.
    Status remove();

private:
    std::filesystem::path m_store;
    std::filesystem::path m_folder;
    std::optional<FileLock> m_lock;
};

// A copy an editor left that is no longer running: killed, crashed, or the machine went down.
// Its slot stays locked by the finder until it is dropped, taken over or removed.
struct AbandonedRecovery {
    RecoverySlot slot;
    RecoveryManifest manifest;
    // The copy read in full, with the scenario's own names and races put back.
    std::unique_ptr<LoadedScenario> scenario;
};

struct FoundRecoveries {
    std::vector<AbandonedRecovery> copies; // the newest first
    // Copies that cannot be read (damaged, or not the editor's), each left where it is.
    std::vector<std::string> refusals;
};

// The recovery folder: a slot for each running editor. Making a slot, looking for abandoned
// ones and removing one take a lock on the whole folder, so that none of them sees another
// half done.
class RecoveryStore {
public:
    explicit RecoveryStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    const std::filesystem::path& folder() const { return m_folder; }

    // A new slot of this process, made and locked.
    Result<RecoverySlot> claimSlot(std::int64_t processId);
    // The copies of editors no longer running. Their slots without a copy are removed; what a
    // copy's save left half done is settled first.
    Result<FoundRecoveries> findAbandoned();

private:
    std::filesystem::path m_folder;
};

} // namespace terravik
