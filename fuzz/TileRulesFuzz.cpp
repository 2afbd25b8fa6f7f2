// Icons.how: any text gives 319 rules or an error, and the rules write back to themselves.
#include "FuzzInput.h"
#include "core/rules/TileRules.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto rules = parseTileRules(fuzz::textOf(data, size), fuzz::InputName);
    if (!rules) {
        fuzz::require(!rules.message().empty(), "an error says what is wrong");
        return 0;
    }
    auto again = parseTileRules(formatTileRules(*rules), fuzz::InputName);
    fuzz::require(again && *again == *rules, "the rules write back to the same table");
    return 0;
}
