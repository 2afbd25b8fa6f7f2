// The .map reader: any bytes either load or leave the grid as it was.
#include "FuzzInput.h"
#include "core/map/MapFile.h"

#include <memory>

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The grid is allocated once and kept between runs. NewMap puts it back to 7 by 5 each time,
    // so the refusal check below never sees the size of a map loaded by an earlier input.
    static auto grid = std::make_unique<TMapGrid>();
    grid->NewMap(7, 5, 0, {7, 5});
    Status read = decodeMap(*grid, fuzz::bytesOf(data, size), fuzz::InputName, {7, 5});
    if (!read) {
        fuzz::require(!read.message().empty(), "an error says what is wrong");
        fuzz::require(grid->X == 7 && grid->Y == 5, "a refused map leaves the grid alone");
        return 0;
    }
    fuzz::require(grid->X >= 0 && grid->X <= GridColumns && grid->Y >= 0 && grid->Y <= GridRows,
                  "a loaded map fits the grid");
    Bytes again = encodeMap(*grid, {grid->X, grid->Y});
    // The bound is one-sided: saving may give fewer bytes than were read, but never more.
    fuzz::require(again.size() <= size, "a loaded map saves no larger than it was read");
    return 0;
}
