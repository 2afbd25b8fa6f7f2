#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/scenario/ArmyTable.h"

#include <filesystem>
#include <vector>

namespace terravik {

// A .uts file is the table's records one after the other, 84 bytes each, no header.

// Replaces the table with the file's armies, ids as stored. A missing file or one shorter
// than a record reads as an empty table. A cut last record, more than MaxArmies records or
// an id outside 1..MaxArmyId is an error naming the file and the record, and the table keeps
// what it held.
Status ReadArmies(TArmyTable& table, const std::filesystem::path& path);
// The same from the bytes of a file that exists; `path` only names the file in errors.
Status unpackArmies(TArmyTable& table, const Bytes& bytes, const std::filesystem::path& path);

// The records as stored, without the table's limits on their count and numbers, for callers
// that report such records instead of refusing the file. A missing file or one shorter than a
// record gives none; a cut last record is an error naming the file and the record.
Result<std::vector<TArmyRec>> readArmyRecords(const std::filesystem::path& path);

// Writes records 1..Count; the file is replaced only once it is complete.
Status WriteArmies(const TArmyTable& table, const std::filesystem::path& path);

Bytes packArmies(const TArmyTable& table);

} // namespace terravik
