#pragma once

#include "core/common/FileIo.h"
#include "core/common/Result.h"
#include "core/scenario/CityTable.h"

#include <filesystem>

namespace terravik {

// A .cts file is the table's records one after the other, 36 bytes each, no header.

// Replaces the table with the file's cities, ids as stored. A missing file, a length that is
// not a whole number of records or more than MaxCities records is an error naming the file
// and the record, and the table keeps what it held.
Status ReadCities(TCityTable& table, const std::filesystem::path& path);
// The same from the file's bytes; `path` only names the file in errors.
Status unpackCities(TCityTable& table, const Bytes& bytes, const std::filesystem::path& path);

// Writes records 1..Count; the file is replaced only once it is complete.
Status WriteCities(const TCityTable& table, const std::filesystem::path& path);

Bytes packCities(const TCityTable& table);

} // namespace terravik
