// race.nm (and Army.nm, which reads the same way): any bytes give lines for the race lists.
#include "FuzzInput.h"
#include "core/dialogs/RaceNameFile.h"
#include "core/flows/Startup.h"
#include "core/scenario/CityNameBook.h"
#include "core/text/Cp1251.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines = decodeTextLines(fuzz::textOf(data, size));
    std::vector<std::string> items = raceListItems(lines);
    fuzz::require(items.size() <= std::size_t(RaceCount), "no list item for a missing race");
    for (const std::string& line : lines)
        fuzz::require(decodeCp1251(encodeCp1251(line)) == line, "a name survives being saved");
    return 0;
}
