#pragma once

#include "core/common/RandomSource.h"
#include "core/common/Result.h"
#include "core/text/IniDocument.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace terravik {

inline constexpr int RaceCount = 11;
inline constexpr int MaxNamesPerRace = 150;
inline constexpr std::size_t BookCityNameLength = 20;
inline constexpr char CityNamesFileName[] = "citnames.dat";

// Ready-made city names per race, from citnames.dat: section g holds race g's names under
// the keys 1, 2, ... up to the first missing key or the value "none".
class TCityNameBook {
public:
    // A missing file leaves the book empty; a file that cannot be read is an error and the
    // book keeps what it held.
    Status LoadCityNames(const std::filesystem::path& path);
    // The same from the file's parsed text.
    void loadNames(const IniDocument& file);

    int Count(int race) const;
    // Name k of the race, counted from 1.
    const std::string& Name(int race, int k) const;
    // A name at a uniform random place in the race's group; empty for an empty group.
    std::string RandomCityName(int race, RandomSource& random) const;

private:
    std::array<std::vector<std::string>, RaceCount> m_groups;
};

} // namespace terravik
