/*
 * Keeps copies of a scenario's files as they stand on disk, one folder per version inside one
 * folder per scenario, and lists and loads them again. Keeping a version reads the files, skips
 * the work if the newest readable version is identical, writes a hidden folder that is renamed
 * into place, and then deletes versions over the limit. The manifest in each version ties it
 * together: readVersion accepts a folder only if its manifest holds up, and otherwise returns it
 * with a problem text. Folder names carry the time of keeping, and sorting relies on them alone.
 */
#include "core/recovery/BackupStore.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/common/SafeFileSet.h"
#include "core/recovery/ManifestText.h"
#include "core/scenario/ScnDescriptor.h"
#include "core/text/IniDocument.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik {

namespace {

namespace fs = std::filesystem;

constexpr char ManifestName[] = "version.txt";
constexpr char ManifestKind[] = "terravik previous version 1";
// The leading dot matters: subfolders passes over such names, so a version still being written is
// neither listed nor counted.
constexpr char PartialPrefix[] = ".partial-";
// Far above what a scenario's files can hold, so that a stray huge file is refused rather than
// copied.
constexpr std::size_t MaxCopiedFileSize = std::size_t(4) << 20;

// In a list of these the descriptor comes first; writeVersion and the check in readVersion both
// depend on that order.
struct CopiedFile {
    std::string name;
    Bytes bytes;
};

std::string hexOf(std::uint64_t value) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Digits are filled from the right, four bits at a time, and the zeros in front stay: 0x1F
    // becomes "000000000000001f".
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[std::size_t(i)] = Hex[value & 0xF];
    return text;
}

// FNV-1a: a stable name for a path, the same in every run and on every machine.
std::uint64_t pathHash(std::string_view text) {
    // The result is part of folder names on disk, so changing these constants would cut scenarios
    // off from the versions already kept for them.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Bytes are taken as unsigned, because a negative char would be sign-extended and alter the
    // upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// One scenario reached through a link or a relative path is still the same scenario.
fs::path wholePath(const fs::path& descriptor) {
    std::error_code failure;
    fs::path absolute = fs::absolute(descriptor, failure);
    if (failure)
        return descriptor.lexically_normal();
    // The weak form also accepts a path whose last parts do not exist. If resolving fails, the
    // path is only tidied as text and links in it stay unresolved.
    fs::path canonical = fs::weakly_canonical(absolute, failure);
    return failure ? absolute.lexically_normal() : canonical;
}

// Whole seconds since the epoch, or 0 when the file cannot be examined.
std::int64_t modificationTime(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? std::int64_t(status.st_mtim.tv_sec) : 0;
}

// The view does not own its text, so `bytes` has to outlive it.
std::string_view textOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The descriptor and the data files it names, as they are on disk; a name that would lead
// out of the scenario's folder, and a file that is not there, are left out.
Result<std::vector<CopiedFile>> scenarioAsOnDisk(const fs::path& descriptor) {
    auto text = readFileBytes(descriptor, MaxTextFileSize);
    if (!text)
        return text.error();
    // The descriptor's bytes are copied, not moved, because the parse on the next line still reads
    // them.
    std::vector<CopiedFile> files{{descriptor.filename().string(), *text}};
    IniDocument ini = IniDocument::parse(textOf(*text));
    ScenarioState scn;
    scn.ScnDir = folderOf(descriptor).string() + "/";
    for (const char* key : {"Map", "Cities", "Units"}) {
        // A name given under two keys is taken once, so the version holds one copy and the
        // manifest lists it once. An absent file is passed over, but one that is there and cannot
        // be read fails the whole copy.
        auto name = ini.value("Files", key);
        if (!name || name->empty() || !isBareFileName(*name) ||
            std::any_of(files.begin(), files.end(),
                        [&](const CopiedFile& file) { return file.name == *name; }))
            continue;
        fs::path file = scn.filePath(*name);
        if (isAbsent(file))
            continue;
        auto bytes = readFileBytes(file, MaxCopiedFileSize);
        if (!bytes)
            return bytes.error();
        files.push_back({*name, std::move(*bytes)});
    }
    return files;
}

// A slash cannot occur inside a POSIX file name, so it separates the names without any escaping.
std::string joinedNames(const std::vector<CopiedFile>& files) {
    std::string names;
    for (const CopiedFile& file : files)
        names += (names.empty() ? "" : "/") + file.name;
    return names;
}

// Undoes joinedNames: "a/b" gives "a" and "b". Empty text gives one empty name, never an empty
// list, which is why readVersion may call front() without a check.
std::vector<std::string> splitNames(const std::string& names) {
    std::vector<std::string> split;
    for (std::size_t start = 0; start <= names.size();) {
        std::size_t end = std::min(names.find('/', start), names.size());
        split.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

std::optional<std::int64_t> seconds(const std::map<std::string, std::string>& fields,
                                    const char* key) {
    auto found = fields.find(key);
    // Digits only, and at most 18 of them: any such number fits in 64 signed bits, so stoll cannot
    // throw. A sign, a space or an empty field gives nothing.
    if (found == fields.end() || found->second.empty() || found->second.size() > 18 ||
        found->second.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(found->second);
}

// The version in `folder`, or the version with its problem.
BackupVersion readVersion(const fs::path& folder) {
    BackupVersion version;
    version.folder = folder;
    const fs::path manifestFile = folder / ManifestName;
    auto bytes = readFileBytes(manifestFile, 64 * 1024);
    if (!bytes) {
        version.problem = bytes.message();
        return version;
    }
    auto fields = parseManifest(textOf(*bytes), ManifestKind, manifestFile);
    if (!fields) {
        version.problem = fields.message();
        return version;
    }
    auto saved = seconds(*fields, "saved");
    auto kept = seconds(*fields, "kept");
    // A missing field is created empty by the lookup, and an empty scenario path then fails the
    // is_absolute test below.
    const std::string& scenario = (*fields)["scenario"];
    const std::string& descriptor = (*fields)["descriptor"];
    std::vector<std::string> files = splitNames((*fields)["files"]);
    // The names are later joined to the version's folder, so a manifest naming anything but bare
    // file names is turned down as a whole.
    if (!saved || !kept || !fs::path(scenario).is_absolute() || files.front() != descriptor ||
        !std::all_of(files.begin(), files.end(), isBareFileName)) {
        version.problem =
            describeFile(manifestFile) + INTERFACE_TEXT("core", ": поля записи не читаются");
        return version;
    }
    // Filled only after all checks, so a version with a problem carries nothing else but its
    // folder.
    version.scenario = scenario;
    version.descriptorName = descriptor;
    version.files = std::move(files);
    version.savedAt = *saved;
    version.keptAt = *kept;
    return version;
}

// The folders in `folder` that are not hidden (a version being written) nor links.
std::vector<fs::path> subfolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code failure;
    // A folder that is missing or cannot be opened yields no entries here, so a store not yet
    // created lists as empty.
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        std::error_code kindFailure;
        if (!entry.path().filename().string().starts_with(".") && !entry.is_symlink(kindFailure) &&
            entry.is_directory(kindFailure))
            found.push_back(entry.path());
    }
    return found;
}

// The latest kept first: the folders' names are the times they were kept.
void sortLatestFirst(std::vector<BackupVersion>& versions) {
    // Date, time and fraction have fixed widths, so comparing names as text compares times. Only
    // the last path part counts, which lets versions of different scenarios be sorted together.
    std::stable_sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) {
        return a.folder.filename() > b.folder.filename();
    });
}

std::vector<BackupVersion> versionsIn(const fs::path& scenarioFolder) {
    std::vector<BackupVersion> versions;
    for (const fs::path& folder : subfolders(scenarioFolder))
        versions.push_back(readVersion(folder));
    sortLatestFirst(versions);
    return versions;
}

// Names are compared before any file is read, and their order counts. A kept file that can no
// longer be read makes the answer false, so a new version is written.
bool holdsSameFiles(const BackupVersion& version, const std::vector<CopiedFile>& files) {
    if (version.files.size() != files.size())
        return false;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (version.files[i] != files[i].name)
            return false;
    return std::all_of(files.begin(), files.end(), [&](const CopiedFile& file) {
        auto kept = readFileBytes(version.folder / file.name, MaxCopiedFileSize);
        return kept && *kept == file.bytes;
    });
}

// "20240512-140312-123456", in universal time: the folders sort as they were kept.
std::string versionFolderName(std::chrono::system_clock::time_point when) {
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch());
    std::time_t time = std::time_t(micros.count() / 1000000);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    std::string fraction = std::to_string(micros.count() % 1000000);
    // The fraction is padded to six digits, 4321 becoming "004321"; without that the names would
    // not sort by time.
    return text + std::string("-") + std::string(6 - fraction.size(), '0') + fraction;
}

std::string randomPart() {
    std::random_device device;
    return hexOf((std::uint64_t(device()) << 32) | device()).substr(0, 8);
}

// Half-written versions whose save ended with its process.
void removeEndedPartials(const fs::path& scenarioFolder) {
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(scenarioFolder, failure)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(PartialPrefix))
            continue;
        // The name goes on with the process number, a dash and a random part; atol stops at the
        // dash, so ".partial-812-3fa09b1c" gives 812.
        pid_t owner = pid_t(std::atol(name.c_str() + sizeof PartialPrefix - 1));
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // gone; a refusal for lack of rights means it is alive, and its folder stays.
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

Status makeFolder(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        return Error(describeFolder(folder) + INTERFACE_TEXT("core", ": не удалось создать: ") +
                     systemReason(failure.value()));
    return {};
}

// The files go into a hidden folder first, which becomes the version once it is whole.
Status writeVersion(const fs::path& scenarioFolder, const fs::path& scenario,
                    const std::vector<CopiedFile>& files, std::int64_t savedAt) {
    const auto now = std::chrono::system_clock::now();
    fs::path partial =
        scenarioFolder / (PartialPrefix + std::to_string(::getpid()) + "-" + randomPart());
    if (Status made = makeFolder(partial); !made)
        return made;
    // Clears the hidden folder away on every early return below. It is declared before `save`, so
    // it is destroyed after it.
    struct RemovedUnlessPlaced {
        fs::path folder;
        ~RemovedUnlessPlaced() {
            std::error_code ignored;
            if (!folder.empty())
                fs::remove_all(folder, ignored);
        }
    } cleanup{partial};
    SafeFileSet save;
    for (const CopiedFile& file : files)
        if (Status added = save.add(partial / file.name, file.bytes); !added)
            return added;
    std::string manifest = formatManifest(
        ManifestKind, {{"scenario", scenario.string()},
                       {"descriptor", files.front().name},
                       {"files", joinedNames(files)},
                       {"saved", std::to_string(savedAt)},
                       {"kept", std::to_string(std::chrono::system_clock::to_time_t(now))}});
    if (Status added = save.add(partial / ManifestName, Bytes(manifest.begin(), manifest.end()));
        !added)
        return added;
    // All files and the manifest are committed before the rename, so a folder under a version's
    // name is complete from the start.
    if (Status committed = save.commit(); !committed)
        return committed;
    for (int attempt = 0;; ++attempt) {
        fs::path placed =
            scenarioFolder / versionFolderName(now + std::chrono::microseconds(attempt));
        int error = systemFileCalls().rename(partial, placed, RenameMode::NoReplace);
        // The name is taken, so the next try uses a time one microsecond later: a fraction of
        // 123456 becomes 123457. An existing version is not replaced.
        if (error == EEXIST || error == ENOTEMPTY)
            continue;
        if (error != 0)
            return Error(describeFolder(placed) + INTERFACE_TEXT("core", ": не удалось создать: ") +
                         systemReason(error));
        // The folder has its final name now, and emptying the path disarms the cleanup. An error
        // from the flush below is reported, yet the version stays.
        cleanup.folder.clear();
        break;
    }
    if (int error = flushFolder(systemFileCalls(), scenarioFolder); error != 0)
        return Error(describeFolder(scenarioFolder) + ": " + systemReason(error));
    return {};
}

// A version that cannot be read is the user's to look at: it neither counts nor goes.
void dropBeyondLimit(const fs::path& scenarioFolder, int kept) {
    int readable = 0;
    for (const BackupVersion& version : versionsIn(scenarioFolder)) {
        // The problem test comes first so that unreadable versions do not raise the count. With a
        // limit of 2 and, latest first, good, unreadable, good, good, only the last is removed.
        if (!version.problem.empty() || ++readable <= kept)
            continue;
        std::error_code ignored;
        fs::remove_all(version.folder, ignored);
    }
}

} // namespace

fs::path BackupStore::scenarioFolder(const fs::path& descriptor) const {
    fs::path whole = wholePath(descriptor);
    // The readable file name is joined by the hash of the whole path, so scenarios with the same
    // file name in different folders get folders of their own.
    return m_folder / (whole.filename().string() + "-" + hexOf(pathHash(whole.string())));
}

Status BackupStore::keepPreviousVersion(const fs::path& descriptor) const {
    // A limit of 0 or less turns keeping off, and a descriptor not yet on disk has no earlier
    // version.
    if (m_kept <= 0 || isAbsent(descriptor))
        return {};
    // Copies what is on disk at this moment, so it has to run before a save overwrites those
    // files. Reading comes before any folder is made, so a failure here leaves the store
    // untouched.
    auto files = scenarioAsOnDisk(descriptor);
    if (!files)
        return files.error();
    const fs::path folder = scenarioFolder(descriptor);
    if (Status made = makeFolder(folder); !made)
        return made;
    removeEndedPartials(folder);
    std::vector<BackupVersion> existing = versionsIn(folder);
    // The list is sorted latest first, so the first version without a problem is the newest
    // readable one.
    auto newest = std::find_if(existing.begin(), existing.end(), [](const BackupVersion& version) {
        return version.problem.empty();
    });
    if (newest != existing.end() && holdsSameFiles(*newest, *files))
        return {};
    if (Status written =
            writeVersion(folder, wholePath(descriptor), *files, modificationTime(descriptor));
        !written)
        return written;
    // Old versions go only once the new one is in place; a failed write returns above and removes
    // none of them.
    dropBeyondLimit(folder, m_kept);
    return {};
}

std::vector<BackupVersion> BackupStore::versions() const {
    std::vector<BackupVersion> all;
    for (const fs::path& scenario : subfolders(m_folder))
        for (BackupVersion& version : versionsIn(scenario))
            all.push_back(std::move(version));
    // Each scenario's list is already sorted, but joined end to end they are not, hence one more
    // sort over all.
    sortLatestFirst(all);
    return all;
}

Result<std::unique_ptr<LoadedScenario>> BackupStore::read(const BackupVersion& version) const {
    if (!version.problem.empty())
        return Error(version.problem);
    ScenarioState scn;
    scn.ScnDir = version.folder.string() + "/";
    scn.ScnName = version.descriptorName;
    // Reading the descriptor fills in the data file names, which readScenarioFiles needs next.
    if (Status read = ReadScnDescriptor(scn); !read)
        return read.error();
    auto loaded = readScenarioFiles(scn);
    if (!loaded)
        return loaded.error();
    ScenarioState& opened = (*loaded)->Scn;
    // With its folder and file names emptied, the loaded scenario no longer points into the
    // version's folder.
    opened.ScnDir.clear();
    opened.ScnName.clear();
    opened.MapFileName.clear();
    opened.CitiesFileName.clear();
    opened.ArmiesFileName.clear();
    return std::move(*loaded);
}

} // namespace terravik
