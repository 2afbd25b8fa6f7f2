#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace terravik {

inline constexpr std::size_t ArmyRecordSize = 84;
inline constexpr std::size_t ArmyNameLength = 25;

// One army; also the 84-byte record of the .uts file. The record is kept whole because most
// of its bytes belong to the game: they go back to the file exactly as they came.
struct TArmyRec {
    std::array<std::uint8_t, ArmyRecordSize> Bytes{};

    std::int32_t Id() const;
    std::uint8_t Owner() const { return Bytes[4]; } // race index, no 1 added
    std::uint8_t Level() const { return Bytes[5]; }
    std::string Name() const; // UTF-8
    std::string_view NameBytes() const;
    std::uint16_t Stat16() const;
    std::int32_t X() const;
    std::int32_t Y() const;
    std::uint8_t UnitType() const { return Bytes[76]; }
    std::uint8_t Stat8() const { return Bytes[79]; }

    void setId(std::int32_t id);
    void setOwner(std::uint8_t owner) { Bytes[4] = owner; }
    void setLevel(std::uint8_t level) { Bytes[5] = level; }
    void setName(std::string_view utf8); // cut to 25 characters
    void setStat16(std::uint16_t value);
    void setX(std::int32_t x);
    void setY(std::int32_t y);
    void setUnitType(std::uint8_t type) { Bytes[76] = type; }
    void setStat8(std::uint8_t value) { Bytes[79] = value; }
    bool operator==(const TArmyRec&) const = default;
};

} // namespace terravik
