#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace terravik {

inline constexpr std::size_t CityRecordSize = 36;
inline constexpr std::size_t CityNameLength = 20;

// One city; also the 36-byte record of the .cts file.
struct TCityRec {
    std::int32_t Id = 0;
    // Length byte, then 20 bytes of Windows-1251 text. Kept whole so that the bytes past the
    // length go back to the file as they came.
    std::array<std::uint8_t, 1 + CityNameLength> Name{};
    std::uint8_t Owner = 0; // race index + 1
    std::uint8_t Level = 0;
    std::uint8_t Coastal = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;

    std::string name() const;            // UTF-8
    std::string_view nameBytes() const;  // Windows-1251, as compared
    void setName(std::string_view utf8); // cut to 20 characters
    bool operator==(const TCityRec&) const = default;
};

using CityRecordImage = std::array<std::uint8_t, CityRecordSize>;

CityRecordImage packCity(const TCityRec& city);
TCityRec unpackCity(const std::uint8_t* image);

} // namespace terravik
