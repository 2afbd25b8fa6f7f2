#pragma once

#include "core/session/InstalledCopies.h"

#include <string>

namespace terravik {

// True when `file` is `relative` as a release made before the record of copies installed
// it. Those releases copied the whole installed folder into the user's at the first start
// and kept no record, so this is how their untouched copies are known.
bool installedByEarlierRelease(const std::string& relative, const CopiedFile& file);

} // namespace terravik
