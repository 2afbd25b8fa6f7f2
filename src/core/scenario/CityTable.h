#pragma once

#include "core/scenario/CityRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace terravik {

inline constexpr int MaxCities = 400;

enum class AddCityResult {
    Added,
    NameTaken, // a city already bears exactly that name
    TableFull, // the table holds MaxCities cities
};

// The cities of the open scenario in table order; positions count from 1. Names are passed in
// UTF-8 and compared exactly, byte for byte, in Windows-1251: letter case matters. Count is
// changed only by the operations below.
class TCityTable {
public:
    std::int32_t Count = 0;

    const TCityRec& at(int position) const { return m_recs[std::size_t(position - 1)]; }
    TCityRec& at(int position) { return m_recs[std::size_t(position - 1)]; }

    void ClearCities() { Count = 0; }
    // Appends a city numbered one above the last record's Id (1 in an empty table).
    AddCityResult AddCity(int x, int y, std::string_view name, std::uint8_t owner,
                          std::uint8_t level, std::uint8_t coastal);
    // Appends a copy of a city under the number AddCity would give it, every other byte as it
    // is; refused as AddCity refuses.
    AddCityResult AddCityRecord(const TCityRec& city);
    // Refused (false) when any city bears that name, the renamed city included.
    bool RenameCity(std::int32_t id, std::string_view name);
    void SetCityOwner(std::int32_t id, std::uint8_t owner);
    void SetCityLevel(std::int32_t id, std::uint8_t level);
    // Removes the first city with that id; the others keep their order and ids.
    void RemoveCity(std::int32_t id);
    void RenumberCities();
    // Takes over a table read from a file; at most MaxCities records.
    void assign(const std::vector<TCityRec>& cities);

    // The position of the city with that id, the last one if several bear it; 0 when none.
    int IndexOfId(std::int32_t id) const;
    // The Id of the first city on the cell; 0 when none.
    std::int32_t CityAt(int x, int y) const;
    // The cell of the first city bearing exactly that name; x and y untouched when none.
    bool FindCityByName(std::string_view name, int& x, int& y) const;
    bool CityNameExists(std::string_view name) const;
    bool HasCityOfOwner(std::uint8_t owner) const;
    // Appends name, level and Id (as decimal text) of each city of that owner, in table order.
    void ListCitiesOfOwner(std::uint8_t owner, std::vector<std::string>& names,
                           std::vector<std::string>& levels, std::vector<std::string>& ids) const;
    // Level and position of the first city bearing that name; outputs untouched when none.
    bool CityLevelAndPos(std::string_view name, int& level, int& position) const;
    // The first city of that owner and level whose name is not yet listed; outputs untouched
    // when none.
    bool NextCityOfOwnerAndLevel(std::uint8_t owner, int level,
                                 const std::vector<std::string>& listed, std::string& name,
                                 int& position) const;

private:
    int positionOfName(std::string_view encodedName) const;

    std::array<TCityRec, MaxCities> m_recs{};
};

} // namespace terravik
