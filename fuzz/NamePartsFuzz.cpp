// rnames.dat: any bytes either load or leave the book as it was; picks stay in their group.
#include "FuzzInput.h"
#include "core/common/RandomSource.h"
#include "core/scenario/MakeArmyName.h"
#include "core/scenario/NameParts.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TNameParts parts;
    Status read = parts.loadImage(fuzz::textOf(data, size), fuzz::InputName);
    if (!read) {
        fuzz::require(!read.message().empty(), "an error says what is wrong");
        fuzz::require(!parts.Loaded(), "a refused file leaves the book alone");
        return 0;
    }
    RandomSource random;
    random.seed(size); // a finding must replay the same way
    for (int group = 0; group < NamePartGroupCount; ++group) {
        fuzz::require(parts.Count(group) >= 0 && parts.Count(group) <= NamePartsPerGroup,
                      "counts stay inside their group");
        for (int index = 0; index < parts.Count(group); ++index)
            (void)parts.Part(group, index);
        (void)parts.Pick(group, random);
    }
    for (int name = 0; name < 8; ++name)
        (void)MakeArmyName(parts, random);
    return 0;
}
