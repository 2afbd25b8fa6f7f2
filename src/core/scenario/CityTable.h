#pragma once

#include <array>
#include <cstdint>

namespace terravik {

inline constexpr int MaxCities = 400;

// One city; also the 36-byte record of the .cts file.
struct TCityRec {
    std::int32_t Id = 0;
    std::array<std::uint8_t, 21> Name{}; // length byte, then 20 bytes of Windows-1251 text
    std::uint8_t Owner = 0;              // race index + 1
    std::uint8_t Level = 0;
    std::uint8_t Coastal = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The cities of the open scenario in table order; positions count from 1.
class TCityTable {
public:
    std::int32_t Count = 0;

    const TCityRec& at(int position) const { return m_recs[std::size_t(position - 1)]; }
    TCityRec& at(int position) { return m_recs[std::size_t(position - 1)]; }

    void ClearCities() { Count = 0; }
    // The Id of the first city on the cell; 0 when none.
    std::int32_t CityAt(int x, int y) const {
        for (int p = 1; p <= Count; ++p)
            if (at(p).X == x && at(p).Y == y)
                return at(p).Id;
        return 0;
    }
    // The position of the city with that id, the last one if several bear it; 0 when none.
    int IndexOfId(std::int32_t id) const {
        int found = 0;
        for (int p = 1; p <= Count; ++p)
            if (at(p).Id == id)
                found = p;
        return found;
    }

private:
    std::array<TCityRec, MaxCities> m_recs{};
};

} // namespace terravik
