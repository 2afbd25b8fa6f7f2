#pragma once

#include "core/common/Result.h"

#include <string>

namespace terravik {

struct DescriptorName {
    std::string scnName;  // the descriptor's file name, ".scn" included
    std::string baseName; // what the data files are named after
};

// From a name chosen in the save dialog (a full path or a bare name): only a final ".scn", in
// any letter case, is the extension, and a name without one gets it. "north" and "north.scn"
// give north.scn with the base north, "NORTH.SCN" keeps its name with the base NORTH, and
// "plan.scn.old" gives plan.scn.old.scn with the base plan.scn.old.
DescriptorName nameDescriptor(const std::string& chosen);

// The data files' names stand in the descriptor, one Windows-1251 line each: a name with a
// character the code page has no place for, a line break or another control character, a
// blank at its start (which a value loses) or nothing before its extension is refused, the
// character named.
Status checkDescriptorName(const DescriptorName& name);

} // namespace terravik
