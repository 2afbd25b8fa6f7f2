#pragma once

#include "core/common/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace terravik {

// The small records the editor keeps beside its own copies of a scenario (what a recovery
// copy stands for, where an earlier version came from): a first line naming the kind of record
// and its version, then one "key=value" line a field, in UTF-8. A line break or a percent sign
// in a value is written %0A, %0D or %25, so that any path fits on its line.
using ManifestFields = std::vector<std::pair<std::string, std::string>>;

std::string formatManifest(std::string_view kind, const ManifestFields& fields);

// The fields of a record of `kind`. A file of another kind, or one whose lines do not read, is
// refused with an error naming `file`; a key written twice keeps its last value.
Result<std::map<std::string, std::string>>
parseManifest(std::string_view text, std::string_view kind, const std::filesystem::path& file);

} // namespace terravik
