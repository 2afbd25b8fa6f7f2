#pragma once

#include "core/common/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace terravik {

inline constexpr std::size_t UnitTypeRecordSize = 240;
inline constexpr int UnitTypeCount = 15;
inline constexpr std::size_t UnitTypeNameLength = 15;
inline constexpr char UnitTypesFileName[] = "armies.dat";

// One unit type of armies.dat. The editor reads three fields; the other bytes are the game's
// and are kept as read.
struct TUnitTypeRec {
    std::array<std::uint8_t, UnitTypeRecordSize> Bytes{};

    std::string Name() const; // UTF-8
    std::uint8_t Stat8() const;
    std::uint16_t Stat16() const;

    void setName(std::string_view utf8); // cut to 15 characters
    void setStat8(std::uint8_t value);
    void setStat16(std::uint16_t value);
};

// The fifteen unit types, read once at start-up.
class TUnitTypeTable {
public:
    const TUnitTypeRec& at(int type) const { return m_types[std::size_t(type)]; }
    TUnitTypeRec& at(int type) { return m_types[std::size_t(type)]; }

    // Reads the first 3600 bytes; a missing or shorter file is an error naming it, and the
    // table keeps what it held.
    Status LoadUnitTypes(const std::filesystem::path& path);
    // The same from the file's bytes; `path` only names the file in errors.
    Status loadImage(std::string_view bytes, const std::filesystem::path& path);
    // The 3600 bytes of armies.dat.
    std::string image() const;

private:
    std::array<TUnitTypeRec, UnitTypeCount> m_types{};
};

} // namespace terravik
