/*
 * Keeps each running editor's recovery copy in a locked slot folder and finds the copies whose
 * editor has gone. claimSlot makes a slot, whose write then replaces the copy at each autosave;
 * findAbandoned tries each slot's lock and reads the copies behind those it gets. Two locks work
 * together: the store's, held briefly while slots are made, searched or removed, and the slot's,
 * held as long as its owner lives. A slot counts as holding a copy only when its manifest is
 * there.
 */
#include "core/recovery/RecoveryStore.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/InterruptedSaves.h"
#include "core/common/SafeFileSet.h"
#include "core/scenario/ScnDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik {

namespace {

constexpr char StoreLockName[] = ".lock";
constexpr char SlotLockName[] = "lock";
constexpr char ManifestName[] = "recovery.txt";
constexpr char CopyBaseName[] = "scenario";
constexpr char CopyDescriptorName[] = "scenario.scn";
// The copy's files, the manifest first: a copy without its manifest is no copy, so a removal
// cut short leaves nothing that could be offered half gone.
constexpr const char* CopyFiles[] = {ManifestName, "scenario.scn", "scenario.map", "scenario.cts",
                                     "scenario.uts"};
constexpr std::size_t MaxManifestSize = 64 * 1024;

Status removeIfThere(const std::filesystem::path& file) {
    // A file already gone counts as removed, so a removal cut short can be run again.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        return fileError(file, INTERFACE_TEXT("core", "не удалось удалить"), errno);
    return {};
}

// Stops at the first failure. As the manifest goes first, failing on it leaves the whole copy in
// place.
Status removeCopy(const std::filesystem::path& folder) {
    for (const char* name : CopyFiles)
        if (Status removed = removeIfThere(folder / name); !removed)
            return removed;
    return {};
}

// A file the user put in the folder stays, and with it the folder.
Status removeSlotFolder(const std::filesystem::path& folder) {
    if (Status removed = removeCopy(folder); !removed)
        return removed;
    // The lock file goes after the copy and before the folder, which rmdir removes only when
    // empty.
    if (Status removed = removeIfThere(folder / SlotLockName); !removed)
        return removed;
    if (::rmdir(folder.c_str()) != 0 && errno != ENOENT && errno != ENOTEMPTY && errno != EEXIST)
        return Error(describeFolder(folder) + INTERFACE_TEXT("core", ": не удалось удалить: ") +
                     systemReason(errno));
    return {};
}

Status makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    // A failure here is left to mkdir below, which then fails and gives the reason. Only the last
    // folder gets mode 0700 explicitly.
    std::filesystem::create_directories(folder.parent_path(), failure);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Error(describeFolder(folder) + INTERFACE_TEXT("core", ": не удалось создать: ") +
                     systemReason(errno));
    return {};
}

// Process ids are reused, and a crashed editor's slot may still bear the same one, so eight random
// hex digits follow, as in "4242-0a1b2c3d".
std::string slotName(std::int64_t processId) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device device;
    std::string name = std::to_string(processId) + "-";
    for (int i = 0; i < 8; ++i)
        name += Hex[device() % 16];
    return name;
}

Result<std::unique_ptr<LoadedScenario>> readCopy(const std::filesystem::path& folder,
                                                 const RecoveryManifest& manifest) {
    ScenarioState scn;
    // The state first points at the copy's own files, so that they are read and not the user's.
    scn.ScnDir = folder.string() + "/";
    scn.ScnName = CopyDescriptorName;
    if (Status read = ReadScnDescriptor(scn); !read)
        return read.error();
    auto loaded = readScenarioFiles(scn);
    if (!loaded)
        return loaded.error();
    // Only after reading do the user's names return, so that a later save goes to the scenario and
    // not into the slot.
    restoreNames((*loaded)->Scn, manifest);
    return std::move(*loaded);
}

// An abandoned slot whose lock the finder holds: its copy, nothing when it held none (the slot
// is removed then), or why it cannot be read.
Result<std::optional<AbandonedRecovery>> readAbandoned(const std::filesystem::path& store,
                                                       const std::filesystem::path& folder,
                                                       FileLock lock) {
    // Comes before the look for the manifest, so that a save cut short is settled first. The lock
    // is held by value: each return without a copy releases the slot.
    if (auto settled = finishInterruptedSaves(folder); !settled)
        return settled.error();
    const std::filesystem::path manifestFile = folder / ManifestName;
    if (isAbsent(manifestFile)) {
        if (Status removed = removeSlotFolder(folder); !removed)
            return removed.error();
        return std::optional<AbandonedRecovery>();
    }
    auto bytes = readFileBytes(manifestFile, MaxManifestSize);
    if (!bytes)
        return bytes.error();
    auto manifest = decodeRecoveryManifest(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        manifestFile);
    if (!manifest)
        return manifest.error();
    auto scenario = readCopy(folder, *manifest);
    if (!scenario)
        return scenario.error();
    return std::optional<AbandonedRecovery>(AbandonedRecovery{
        RecoverySlot(store, folder, std::move(lock)), *manifest, std::move(*scenario)});
}

std::string refusal(const std::filesystem::path& folder, const std::string& reason) {
    return INTERFACE_TEXT("core", "Автосохранённая копия в папке \"") +
           printableText(folder.string()) + INTERFACE_TEXT("core", "\" не восстановлена: ") +
           reason + INTERFACE_TEXT("core", ". Копия оставлена на месте.");
}

} // namespace

std::filesystem::path userRecoveryFolder(const char* xdgStateHome, const char* home) {
    // A relative XDG_STATE_HOME is passed over for HOME. An empty result makes claimSlot fail and
    // findAbandoned find nothing.
    std::filesystem::path state;
    if (xdgStateHome && std::filesystem::path(xdgStateHome).is_absolute())
        state = xdgStateHome;
    else if (home && *home)
        state = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return state / "terravik" / "recovery";
}

bool RecoverySlot::holdsCopy() const {
    return !isAbsent(m_folder / ManifestName);
}

Status RecoverySlot::write(RecoverySnapshot& snapshot) {
    // The snapshot must hold a document. Its names are overwritten for the slot, which does no
    // harm to the manifest, taken before, and the next snapshot copies the document anew.
    ScenarioDocument& copy = *snapshot.document;
    copy.Scn.ScnDir = m_folder.string() + "/";
    copy.Scn.ScnName = CopyDescriptorName;
    copy.Scn.MapFileName.clear();
    copy.Scn.CitiesFileName.clear();
    copy.Scn.ArmiesFileName.clear();
    SafeFileSet save;
    if (Status added = addScenarioAfresh(save, copy, CopyBaseName); !added)
        return added;
    std::string manifest = encodeRecoveryManifest(snapshot.manifest);
    // The manifest joins the same file set as the scenario, so that one commit puts both in place
    // and they cannot describe different moments.
    if (Status added = save.add(m_folder / ManifestName, Bytes(manifest.begin(), manifest.end()));
        !added)
        return added;
    if (Status committed = save.commit(); !committed)
        return committed;
    // A table emptied since the last copy has no file in this one.
    if (copy.Scn.CitiesFileName.empty())
        (void)removeIfThere(m_folder / "scenario.cts");
    // A failed deletion is ignored, as the new copy is already committed.
    if (copy.Scn.ArmiesFileName.empty())
        (void)removeIfThere(m_folder / "scenario.uts");
    return {};
}

Status RecoverySlot::clear() {
    return removeCopy(m_folder);
}

Status RecoverySlot::remove() {
    // After a removal the lock is gone, and a further call does nothing.
    if (!m_lock)
        return {};
    // Waits for the store while holding the slot's lock. This cannot deadlock, because those who
    // hold the store's lock only try a slot's lock and never wait for it.
    auto store = FileLock::take(m_store / StoreLockName);
    if (!store)
        return store.error();
    Status removed = removeSlotFolder(m_folder);
    // Released only after the folder is dealt with, so that the slot is not taken for abandoned
    // halfway through.
    m_lock.reset();
    return removed;
}

Result<RecoverySlot> RecoveryStore::claimSlot(std::int64_t processId) {
    if (m_folder.empty())
        return Error(INTERFACE_TEXT(
            "core", "Не найдена папка для автосохранений: не заданы ни XDG_STATE_HOME, ни HOME"));
    if (Status made = makePrivateFolder(m_folder); !made)
        return made.error();
    // Held until the slot is locked; otherwise findAbandoned could meet the new folder unlocked
    // and without a manifest, and remove it.
    auto store = FileLock::take(m_folder / StoreLockName);
    if (!store)
        return store.error();
    for (;;) {
        std::filesystem::path folder = m_folder / slotName(processId);
        if (::mkdir(folder.c_str(), 0700) != 0) {
            // The name is taken, so another is drawn.
            if (errno == EEXIST)
                continue;
            return Error(describeFolder(folder) + INTERFACE_TEXT("core", ": не удалось создать: ") +
                         systemReason(errno));
        }
        auto lock = FileLock::tryTake(folder / SlotLockName);
        if (!lock)
            return lock.error();
        if (!*lock)
            return Error(describeFolder(folder) +
                         INTERFACE_TEXT("core", ": занята другим процессом"));
        return RecoverySlot(m_folder, folder, std::move(**lock));
    }
}

Result<FoundRecoveries> RecoveryStore::findAbandoned() {
    FoundRecoveries found;
    if (m_folder.empty() || isAbsent(m_folder))
        return found;
    auto store = FileLock::take(m_folder / StoreLockName);
    if (!store)
        return store.error();
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, failure)) {
        std::string name = entry.path().filename().string();
        std::error_code kindFailure;
        // Names with a leading dot include the store's own lock file; slot names begin with the
        // process id. Links are not followed, so a slot is always a real folder of the store.
        if (name.starts_with(".") || !entry.is_directory(kindFailure) || entry.is_symlink())
            continue;
        auto lock = FileLock::tryTake(entry.path() / SlotLockName);
        if (!lock) {
            // One unreadable slot does not end the search: its reason is listed and the others are
            // still looked at.
            found.refusals.push_back(refusal(entry.path(), lock.message()));
            continue;
        }
        if (!*lock)
            continue; // its editor is running
        // The lock moves into the copy found, so no other editor can take it up while the user
        // decides.
        auto copy = readAbandoned(m_folder, entry.path(), std::move(**lock));
        if (!copy)
            found.refusals.push_back(refusal(entry.path(), copy.message()));
        else if (*copy)
            found.copies.push_back(std::move(**copy));
    }
    if (failure)
        return Error(describeFolder(m_folder) + INTERFACE_TEXT("core", ": не читается: ") +
                     systemReason(failure.value()));
    // The order follows the time recorded in the manifest, not the files' own times.
    std::sort(found.copies.begin(), found.copies.end(), [](const auto& a, const auto& b) {
        return a.manifest.writtenAt > b.manifest.writtenAt;
    });
    return found;
}

} // namespace terravik
