// armies.dat: any bytes either give fifteen types or leave the table as it was.
#include "FuzzInput.h"
#include "core/dialogs/ArmyTexts.h"
#include "core/scenario/UnitTypes.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TUnitTypeTable types;
    // A new table already has an image of its own, so a refusal is compared with this copy and not
    // with an empty string.
    std::string before = types.image();
    Status read = types.loadImage(fuzz::textOf(data, size), fuzz::InputName);
    if (!read) {
        fuzz::require(!read.message().empty(), "an error says what is wrong");
        fuzz::require(types.image() == before, "a refused file leaves the table alone");
        return 0;
    }
    // The loop also passes a negative number and the count itself, so the name lookup has to cope
    // with both.
    for (int type = -1; type <= UnitTypeCount; ++type)
        (void)unitTypeName(types, type);
    // Only as many bytes as the image holds are compared, so a longer input may carry a tail.
    // textOf takes that length unchecked, which relies on loadImage refusing input shorter than
    // the image.
    fuzz::require(types.image() == fuzz::textOf(data, types.image().size()),
                  "the image is kept as read");
    return 0;
}
