#include "core/flows/DescriptorNaming.h"

#include "core/common/Paths.h"

namespace terravik {

namespace {

constexpr char Extension[] = ".scn";

} // namespace

DescriptorName nameDescriptor(const std::string& chosen) {
    DescriptorName name;
    name.scnName = filePart(chosen);
    name.baseName = name.scnName;
    if (std::size_t at = name.scnName.find(Extension); at != std::string::npos)
        name.baseName.erase(at, sizeof Extension - 1);
    else
        name.scnName += Extension;
    return name;
}

} // namespace terravik
