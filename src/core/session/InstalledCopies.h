#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace terravik {

// The user's data folder records every installed file it was given a copy of, with the bytes'
// size and CRC-32 at the time, so that a copy the user never changed can be told from one the
// user did change: the first follows the installed file, the second is kept.
inline constexpr char CopyRecordFileName[] = ".installed-copies";

struct CopiedFile {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;

    bool operator==(const CopiedFile&) const = default;
};

// By the path inside the data folder, with '/' between the folders: "Scenario/islands.map".
using CopyRecord = std::map<std::string, CopiedFile>;

CopiedFile copiedFileOf(ByteSpan bytes);

// The record of `ownFolder`; a missing or unreadable record is an empty one, and a line that
// cannot be read is left out, so that its file counts as the user's.
CopyRecord readCopyRecord(const std::filesystem::path& ownFolder);
Status writeCopyRecord(const std::filesystem::path& ownFolder, const CopyRecord& record);

// The files the editor writes in place, which the user therefore gets copies of: race.nm,
// which the players dialog writes, and the sample scenarios, which Save writes. Every other
// shared file is read from the installed folder unless the user puts a file of their own in
// its place.
bool isCopiedToUser(const std::string& relative);

// True when `ownFile` holds what was installed, not something of the user's: the bytes of
// `installedFile`, the bytes the record gives for `relative`, or, for a file the record does not
// know (copies made before the record was kept), the file as an earlier release installed it.
bool isUntouchedCopy(const std::filesystem::path& ownFile,
                     const std::filesystem::path& installedFile, const std::string& relative,
                     const CopyRecord& record);

// Brings the user's folder up to date with the installed one at the editor's start: a copied
// file the user lacks is copied in, unless the record shows the user removed it; an untouched
// copy whose installed file changed is replaced by it; an untouched copy of any other file is
// removed, so that the installed one is read. What the user made or changed is never
// touched. The files of one sample scenario are taken together: a scenario the user changed in
// any file is the user's in all of them.
Status refreshUserDataFolder(const std::filesystem::path& ownFolder,
                             const std::filesystem::path& installedFolder);

} // namespace terravik
