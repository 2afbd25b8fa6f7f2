/*
 * Holds ready-made city names per race and gives them out by number or at random. loadNames builds
 * all groups aside and then replaces the old ones together. Count is the range check: it answers 0
 * for an unknown race, and RandomCityName relies on that before it calls Name.
 */
#include "core/scenario/CityNameBook.h"

#include "core/common/FileIo.h"
#include "core/text/Cp1251.h"
#include "core/text/IniDocument.h"

namespace terravik {

namespace {

constexpr char EndOfGroup[] = "none";

} // namespace

Status TCityNameBook::LoadCityNames(const std::filesystem::path& path) {
    if (isAbsent(path)) {
        m_groups = {};
        return {};
    }
    auto file = IniFile::open(path);
    if (!file)
        return file.error();
    loadNames(file->document());
    return {};
}

void TCityNameBook::loadNames(const IniDocument& file) {
    std::array<std::vector<std::string>, RaceCount> groups;
    for (int race = 0; race < RaceCount; ++race) {
        std::string section = std::to_string(race);
        for (int k = 1; k <= MaxNamesPerRace; ++k) {
            // The end mark doubles as the default, so a missing key and a written "none" both end
            // the group. Keys 1, 2 and 4 give two names.
            std::string name = file.readString(section, std::to_string(k), EndOfGroup);
            if (name == EndOfGroup)
                break;
            groups[std::size_t(race)].push_back(utf8Left(name, BookCityNameLength));
        }
    }
    m_groups = std::move(groups);
}

int TCityNameBook::Count(int race) const {
    if (race < 0 || race >= RaceCount)
        return 0;
    return static_cast<int>(m_groups[std::size_t(race)].size());
}

// Nothing is checked here: race must be 0..RaceCount - 1 and k 1..Count(race). The reference is
// good only until the names are loaded again.
const std::string& TCityNameBook::Name(int race, int k) const {
    return m_groups[std::size_t(race)][std::size_t(k - 1)];
}

std::string TCityNameBook::RandomCityName(int race, RandomSource& random) const {
    int count = Count(race);
    // Leaves before a number is drawn from an empty range; an unknown race ends here too.
    if (count == 0)
        return {};
    return Name(race, random.below(count) + 1);
}

} // namespace terravik
