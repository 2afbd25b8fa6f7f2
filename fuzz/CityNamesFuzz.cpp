// citnames.dat: any text gives at most 150 names a race, none longer than a city name.
#include "FuzzInput.h"
#include "core/common/RandomSource.h"
#include "core/scenario/CityNameBook.h"
#include "core/text/Cp1251.h"
#include "core/text/IniDocument.h"

using namespace terravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TCityNameBook book;
    book.loadNames(IniDocument::parse(fuzz::textOf(data, size)));
    RandomSource random;
    random.seed(size); // a finding must replay the same way
    for (int race = -1; race <= RaceCount; ++race) {
        fuzz::require(book.Count(race) >= 0 && book.Count(race) <= MaxNamesPerRace,
                      "at most 150 names a race");
        for (int k = 1; k <= book.Count(race); ++k)
            fuzz::require(encodeCp1251(book.Name(race, k)).size() <= BookCityNameLength,
                          "a name fits a city's name field");
        (void)book.RandomCityName(race, random);
    }
    return 0;
}
