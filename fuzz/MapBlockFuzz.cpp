// The clipboard's block reader: any bytes either give a block the editor can place, or are
// refused with a reason.
#include "FuzzInput.h"
#include "core/map/CellCodes.h"
#include "core/tools/BlockCodec.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto block = decodeBlock(fuzz::bytesOf(data, size));
    if (!block) {
        fuzz::require(!block.message().empty(), "a refusal says why");
        return 0;
    }
    // The size is checked before anything else, because the cell count and the position checks
    // below are worked out from it.
    fuzz::require(block->width >= 1 && block->width <= GridColumns && block->height >= 1 &&
                      block->height <= GridRows,
                  "a block fits a map");
    // Both sides are widened before the multiplication, so the product is worked out in
    // std::size_t and compares directly with the layer sizes.
    const std::size_t cells = std::size_t(block->width) * std::size_t(block->height);
    fuzz::require(block->base.size() == cells && block->overlay.size() == cells &&
                      block->road.size() == cells,
                  "every layer holds every cell");
    std::size_t cityCells = 0;
    for (std::uint8_t code : block->base)
        cityCells += code == codes::City;
    // The count stops a block with, say, three city cells and two city records. The loop after it
    // stops a record that stands on some other kind of cell.
    fuzz::require(cityCells == block->cities.size(), "a city stands on every city's cell");
    for (const TCityRec& city : block->cities)
        fuzz::require(block->base[block->indexOf(city.X, city.Y)] == codes::City,
                      "a city stands on a city's cell of the block");
    // Army positions count from 1 inside the block: in a block 4 wide and 3 high, (4, 3) passes
    // while (0, 1) and (5, 3) stop the run.
    for (const TArmyRec& army : block->armies)
        fuzz::require(army.X() >= 1 && army.Y() >= 1 && army.X() <= block->width &&
                          army.Y() <= block->height,
                      "an army stands on the block");
    fuzz::require(encodeBlock(*block) == fuzz::bytesOf(data, size), "a block is read whole");
    return 0;
}
