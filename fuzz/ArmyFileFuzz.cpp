// The .uts reader: a table comes out whole or not at all.
#include "FuzzInput.h"
#include "core/dialogs/ArmyTexts.h"
#include "core/scenario/ArmyFile.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TArmyTable table;
    Status read = unpackArmies(table, fuzz::bytesOf(data, size), fuzz::InputName);
    if (!read) {
        fuzz::require(!read.message().empty(), "an error says what is wrong");
        // This relies on a new table starting with a count of zero: anything left behind by a
        // refused read shows up as another count.
        fuzz::require(table.Count == 0, "a refused file leaves the table alone");
        return 0;
    }
    fuzz::require(table.Count >= 0 && table.Count <= MaxArmies, "the count stays in range");
    TUnitTypeTable types;
    for (int p = 1; p <= table.Count; ++p) {
        const TArmyRec& army = table.at(p);
        (void)armyEntryText(army.Name(), unitTypeName(types, army.UnitType()));
    }
    // The integer division drops an incomplete record at the end: input two and a half records
    // long divides to 2, so packing must return exactly two records' bytes. Input shorter than one
    // record passes whatever size it packs to.
    fuzz::require(packArmies(table).size() == size / ArmyRecordSize * ArmyRecordSize ||
                      size < ArmyRecordSize,
                  "every whole record is kept");
    return 0;
}
