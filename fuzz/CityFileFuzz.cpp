// The .cts reader: a table comes out whole or not at all, and saves back byte for byte.
#include "FuzzInput.h"
#include "core/scenario/CityFile.h"

#include <algorithm>

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TCityTable table;
    Bytes bytes = fuzz::bytesOf(data, size);
    Status read = unpackCities(table, bytes, fuzz::InputName);
    if (!read) {
        fuzz::require(!read.message().empty(), "an error says what is wrong");
        fuzz::require(table.Count == 0, "a refused file leaves the table alone");
        return 0;
    }
    fuzz::require(table.Count >= 0 && table.Count <= MaxCities, "the count stays in range");
    for (int p = 1; p <= table.Count; ++p)
        (void)table.at(p).name();
    fuzz::require(packCities(table) == bytes, "a read table saves back as it was");
    return 0;
}
