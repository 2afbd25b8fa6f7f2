/*
 * Keeps the cities packed at positions 1..Count and finds them by scanning, with position 0
 * meaning not found. Names are compared in their stored Windows-1251 form, so methods that take a
 * UTF-8 name encode it before calling positionOfName. Both add methods refuse a taken name or a
 * full table before they change anything. Where ids repeat, IndexOfId and the setters built on it
 * act on the last match, while RemoveCity acts on the first.
 */
#include "core/scenario/CityTable.h"

#include "core/text/Cp1251.h"

#include <algorithm>

namespace terravik {

// The argument must already be encoded. The comparison is byte for byte, so names differing only
// in case count as different.
int TCityTable::positionOfName(std::string_view encodedName) const {
    for (int p = 1; p <= Count; ++p)
        if (at(p).nameBytes() == encodedName)
            return p;
    return 0;
}

AddCityResult TCityTable::AddCity(int x, int y, std::string_view name, std::uint8_t owner,
                                  std::uint8_t level, std::uint8_t coastal) {
    // The whole name is compared before it is cut, as the city dialog hands over at most 20
    // characters anyway.
    if (CityNameExists(name))
        return AddCityResult::NameTaken;
    // Tested after the name, so a taken name is reported as such even when the table is full.
    if (Count >= MaxCities)
        return AddCityResult::TableFull;
    TCityRec city;
    // The number follows the last city in table order, not the largest id: after ids 1, 2 and 5
    // the new city is 6, and once 5 is removed it is 3.
    city.Id = Count == 0 ? 1 : at(Count).Id + 1;
    city.setName(name);
    city.Owner = owner;
    city.Level = level;
    city.Coastal = coastal;
    // Coordinates are narrowed to their low 16 bits before they are stored: 65537 becomes 1.
    city.X = static_cast<std::uint16_t>(x);
    city.Y = static_cast<std::uint16_t>(y);
    ++Count;
    at(Count) = city;
    return AddCityResult::Added;
}

AddCityResult TCityTable::AddCityRecord(const TCityRec& city) {
    // The record's name is already in Windows-1251, so it goes to positionOfName directly;
    // CityNameExists would encode it a second time.
    if (positionOfName(city.nameBytes()) != 0)
        return AddCityResult::NameTaken;
    if (Count >= MaxCities)
        return AddCityResult::TableFull;
    // The copy is made before Count changes, and only its id differs from the source.
    TCityRec copy = city;
    copy.Id = Count == 0 ? 1 : at(Count).Id + 1;
    ++Count;
    at(Count) = copy;
    return AddCityResult::Added;
}

bool TCityTable::RenameCity(std::int32_t id, std::string_view name) {
    int position = IndexOfId(id);
    // The city's own present name counts as taken too, so renaming a city to the name it already
    // has gives false.
    if (CityNameExists(name) || position == 0)
        return false;
    at(position).setName(name);
    return true;
}

void TCityTable::SetCityOwner(std::int32_t id, std::uint8_t owner) {
    // Position 0 is false here, so an unknown id changes nothing.
    if (int position = IndexOfId(id))
        at(position).Owner = owner;
}

void TCityTable::SetCityLevel(std::int32_t id, std::uint8_t level) {
    if (int position = IndexOfId(id))
        at(position).Level = level;
}

void TCityTable::RemoveCity(std::int32_t id) {
    for (int p = 1; p <= Count; ++p) {
        if (at(p).Id != id)
            continue;
        // Closes the gap and keeps the order: removing position 2 of 4 moves positions 3 and 4 to
        // 2 and 3. The return then ends the scan, since the positions have shifted and only one
        // city is to go.
        std::copy(m_recs.begin() + p, m_recs.begin() + Count, m_recs.begin() + (p - 1));
        --Count;
        return;
    }
}

// Ids 3, 7 and 9 become 1, 2 and 3, so ids noted before the call may now mean another city.
void TCityTable::RenumberCities() {
    for (int p = 1; p <= Count; ++p)
        at(p).Id = p;
}

void TCityTable::assign(const std::vector<TCityRec>& cities) {
    // The count is clipped before the copy so that a longer list cannot run past the array; the
    // surplus cities are left out.
    Count = static_cast<std::int32_t>(std::min<std::size_t>(cities.size(), MaxCities));
    std::copy(cities.begin(), cities.begin() + Count, m_recs.begin());
}

int TCityTable::IndexOfId(std::int32_t id) const {
    int found = 0;
    // The scan runs to the end on purpose of its result: a later city with the same id replaces an
    // earlier match.
    for (int p = 1; p <= Count; ++p)
        if (at(p).Id == id)
            found = p;
    return found;
}

std::int32_t TCityTable::CityAt(int x, int y) const {
    for (int p = 1; p <= Count; ++p)
        if (at(p).X == x && at(p).Y == y)
            return at(p).Id;
    return 0;
}

bool TCityTable::FindCityByName(std::string_view name, int& x, int& y) const {
    int position = positionOfName(encodeCp1251(name));
    // On failure x and y keep the caller's values.
    if (position == 0)
        return false;
    x = at(position).X;
    y = at(position).Y;
    return true;
}

bool TCityTable::CityNameExists(std::string_view name) const {
    return positionOfName(encodeCp1251(name)) != 0;
}

bool TCityTable::HasCityOfOwner(std::uint8_t owner) const {
    for (int p = 1; p <= Count; ++p)
        if (at(p).Owner == owner)
            return true;
    return false;
}

void TCityTable::ListCitiesOfOwner(std::uint8_t owner, std::vector<std::string>& names,
                                   std::vector<std::string>& levels,
                                   std::vector<std::string>& ids) const {
    // Entries are appended without clearing the lists. The three grow together, so if they start
    // at equal length, one index describes one city in all of them.
    for (int p = 1; p <= Count; ++p) {
        const TCityRec& city = at(p);
        if (city.Owner != owner)
            continue;
        names.push_back(city.name());
        levels.push_back(std::to_string(city.Level));
        ids.push_back(std::to_string(city.Id));
    }
}

// The position is a place in the table, so it goes stale when an earlier city is removed. Both
// outputs are left alone when the name is not found.
bool TCityTable::CityLevelAndPos(std::string_view name, int& level, int& position) const {
    int found = positionOfName(encodeCp1251(name));
    if (found == 0)
        return false;
    level = at(found).Level;
    position = found;
    return true;
}

bool TCityTable::NextCityOfOwnerAndLevel(std::uint8_t owner, int level,
                                         const std::vector<std::string>& listed, std::string& name,
                                         int& position) const {
    // Each call starts from position 1 and relies on listed to skip what was already given. With
    // matching cities A and B and A in listed, the result is B; with both listed, it is false.
    for (int p = 1; p <= Count; ++p) {
        const TCityRec& city = at(p);
        if (city.Owner != owner || city.Level != level)
            continue;
        std::string cityName = city.name();
        // Both sides must be UTF-8, as name() gives it. Matching is by name, so a second city with
        // a listed name is skipped too.
        if (std::find(listed.begin(), listed.end(), cityName) != listed.end())
            continue;
        name = cityName;
        position = p;
        return true;
    }
    return false;
}

} // namespace terravik
