#include "core/session/InstalledCopies.h"

#include "core/common/InterfaceText.h"
#include "core/common/Paths.h"
#include "core/session/EarlierDataFiles.h"
#include "core/session/SharedDataFiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>
#include <zlib.h>

namespace terravik {

namespace {

namespace fs = std::filesystem;

// Far above the largest shipped file, a tile sheet; the limit only keeps a stray huge file
// in either folder from filling the memory.
constexpr std::size_t MaxDataFileSize = 64 * 1024 * 1024;

std::string asciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool isRegularFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Every file of the installed folder by its relative path, in a stable order; files whose
// names begin with a dot are no data.
std::vector<std::string> installedFiles(const fs::path& installed) {
    std::vector<std::string> files;
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(installed, failure), last;
         !failure && entry != last; entry.increment(failure)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && entry->path().filename().string().front() != '.')
            files.push_back(entry->path().lexically_relative(installed).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<CopiedFile> parseRecordLine(std::string_view line) {
    std::size_t firstSpace = line.find(' ');
    std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos)
        return std::nullopt;
    CopiedFile file;
    auto crcEnd = line.data() + firstSpace;
    auto [crcStop, crcFailure] = std::from_chars(line.data(), crcEnd, file.crc, 16);
    auto sizeEnd = line.data() + secondSpace;
    auto [sizeStop, sizeFailure] = std::from_chars(crcEnd + 1, sizeEnd, file.size);
    if (crcFailure != std::errc() || crcStop != crcEnd || sizeFailure != std::errc() ||
        sizeStop != sizeEnd || secondSpace + 1 >= line.size())
        return std::nullopt;
    return file;
}

// The files of one sample scenario share a folder and a base name: islands.scn, .map, .cts
// and .uts.
std::string groupOf(const std::string& relative) {
    fs::path path(relative);
    if (!relative.starts_with(std::string(ScenarioFolderName) + "/"))
        return relative;
    return asciiLower((path.parent_path() / path.stem()).generic_string());
}

// A file of the user's beside a sample scenario's own, under its base name (an army file the
// installed sample has none of): the scenario is then the user's.
bool userAddedToGroup(const fs::path& ownFolder, const std::vector<std::string>& members) {
    fs::path first(members.front());
    if (first.parent_path().empty())
        return false;
    std::set<std::string> known;
    for (const std::string& member : members)
        known.insert(asciiLower(fs::path(member).filename().string()));
    const std::string stem = asciiLower(first.stem().string());
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(
             findIgnoringCase(ownFolder, first.parent_path().string()), failure)) {
        const fs::path name = entry.path().filename();
        if (asciiLower(name.stem().string()) == stem && !known.contains(asciiLower(name.string())))
            return true;
    }
    return false;
}

// Copies the installed file over the user's untouched one unless they hold the same bytes
// already; either way the record gives the installed bytes.
Status copyInstalledFile(const fs::path& from, const fs::path& to, CopiedFile& copied) {
    auto bytes = readFileBytes(from, MaxDataFileSize);
    if (!bytes)
        return bytes.error();
    auto present = readFileBytes(to, MaxDataFileSize);
    if (!present || *present != *bytes) {
        std::error_code failure;
        fs::create_directories(to.parent_path(), failure);
        if (failure)
            return fileError(to.parent_path(), INTERFACE_TEXT("core", "не удалось создать папку"),
                             failure.value());
        if (Status written = writeFileAtomically(to, *bytes); !written)
            return written;
    }
    copied = copiedFileOf(*bytes);
    return {};
}

Status refreshCopiedGroup(const fs::path& ownFolder, const fs::path& installedFolder,
                          const std::vector<std::string>& members, CopyRecord& record) {
    bool anyPresent = false;
    bool untouched = true;
    bool removedByUser = false;
    for (const std::string& member : members) {
        fs::path own = findIgnoringCase(ownFolder, member);
        if (isRegularFile(own)) {
            anyPresent = true;
            untouched = untouched && isUntouchedCopy(own, installedFolder / member, member, record);
        } else if (record.contains(member)) {
            removedByUser = true;
        }
    }
    if (removedByUser || !untouched || (anyPresent && userAddedToGroup(ownFolder, members)))
        return {};
    for (const std::string& member : members) {
        fs::path own = findIgnoringCase(ownFolder, member);
        if (Status copied = copyInstalledFile(installedFolder / member, own, record[member]);
            !copied)
            return copied;
    }
    return {};
}

// The user's folder holds no copy of a file it is not given one of; a copy left by an earlier
// release goes unless the user changed it. A copy that cannot be removed does no harm: the
// lookup passes it by as well.
void removeUntouchedCopy(const fs::path& ownFolder, const fs::path& installedFolder,
                         const std::string& relative, CopyRecord& record) {
    fs::path own = findIgnoringCase(ownFolder, relative);
    if (isRegularFile(own) && isUntouchedCopy(own, installedFolder / relative, relative, record)) {
        std::error_code ignored;
        fs::remove(own, ignored);
    }
    if (!isRegularFile(own))
        record.erase(relative);
}

} // namespace

CopiedFile copiedFileOf(ByteSpan bytes) {
    return {bytes.size(), std::uint32_t(::crc32_z(0, bytes.data(), bytes.size()))};
}

CopyRecord readCopyRecord(const fs::path& ownFolder) {
    CopyRecord record;
    auto bytes = readFileBytes(ownFolder / CopyRecordFileName, MaxTextFileSize);
    if (!bytes)
        return record;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (auto file = parseRecordLine(line))
            record[std::string(line.substr(line.find(' ', line.find(' ') + 1) + 1))] = *file;
    }
    return record;
}

Status writeCopyRecord(const fs::path& ownFolder, const CopyRecord& record) {
    std::string text;
    for (const auto& [relative, file] : record) {
        char fields[32];
        std::snprintf(fields, sizeof fields, "%08x %llu ", unsigned(file.crc),
                      static_cast<unsigned long long>(file.size));
        text += fields + relative + "\n";
    }
    return writeFileAtomically(ownFolder / CopyRecordFileName, Bytes(text.begin(), text.end()));
}

bool isCopiedToUser(const std::string& relative) {
    return asciiLower(relative) == asciiLower(RaceNameFileName) ||
           relative.starts_with(std::string(ScenarioFolderName) + "/");
}

bool isUntouchedCopy(const fs::path& ownFile, const fs::path& installedFile,
                     const std::string& relative, const CopyRecord& record) {
    auto own = readFileBytes(ownFile, MaxDataFileSize);
    if (!own)
        return false;
    if (auto installed = readFileBytes(installedFile, MaxDataFileSize);
        installed && *installed == *own)
        return true;
    const CopiedFile summary = copiedFileOf(*own);
    if (auto known = record.find(relative); known != record.end())
        return known->second == summary;
    return installedByEarlierRelease(relative, summary);
}

Status refreshUserDataFolder(const fs::path& ownFolder, const fs::path& installedFolder) {
    std::error_code failure;
    fs::create_directories(ownFolder, failure);
    if (failure)
        return fileError(ownFolder, INTERFACE_TEXT("core", "не удалось создать папку"),
                         failure.value());
    const CopyRecord before = readCopyRecord(ownFolder);
    CopyRecord record = before;
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& relative : installedFiles(installedFolder)) {
        if (isCopiedToUser(relative))
            groups[groupOf(relative)].push_back(relative);
        else
            removeUntouchedCopy(ownFolder, installedFolder, relative, record);
    }
    for (const auto& [group, members] : groups) {
        Status refreshed = refreshCopiedGroup(ownFolder, installedFolder, members, record);
        // What was copied so far is recorded even when a later copy fails; that failure is
        // the one to report.
        if (!refreshed) {
            if (record != before)
                static_cast<void>(writeCopyRecord(ownFolder, record));
            return refreshed;
        }
    }
    if (record == before)
        return {};
    return writeCopyRecord(ownFolder, record);
}

} // namespace terravik
