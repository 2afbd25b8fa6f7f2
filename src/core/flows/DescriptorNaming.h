#pragma once

#include <string>

namespace terravik {

struct DescriptorName {
    std::string scnName;  // the descriptor's file name, ".scn" included
    std::string baseName; // what the data files are named after
};

// From a name chosen in the save dialog (a full path or a bare name): "north" and
// "north.scn" give north.scn with the base north; "NORTH.SCN" gives NORTH.SCN.scn, since only
// the exact lower-case extension counts.
DescriptorName nameDescriptor(const std::string& chosen);

} // namespace terravik
