#pragma once

#include "core/common/InterfaceText.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace terravik {

// A set of cell codes 0..255, tested with one lookup.
class CodeSet {
public:
    constexpr CodeSet() = default;
    constexpr bool contains(int code) const {
        return code >= 0 && code < 256 && m_members[std::size_t(code)];
    }
    constexpr CodeSet& add(int code) {
        m_members[std::size_t(code)] = true;
        return *this;
    }
    constexpr CodeSet& addRange(int first, int last) {
        for (int code = first; code <= last; ++code)
            add(code);
        return *this;
    }
    // The codes of `universe` that are not in this set.
    constexpr CodeSet complementWithin(const CodeSet& universe) const {
        CodeSet result;
        for (int code = 0; code < 256; ++code)
            if (universe.contains(code) && !contains(code))
                result.add(code);
        return result;
    }

private:
    std::array<bool, 256> m_members{};
};

namespace codes {

inline constexpr std::uint8_t Water = 0;
inline constexpr std::uint8_t Land = 1;
inline constexpr std::uint8_t Desert = 46;
inline constexpr std::uint8_t Forest = 68;
inline constexpr std::uint8_t Arctic = 85;
inline constexpr std::uint8_t City = 103; // the code of the letter g
inline constexpr std::uint8_t Mountains = 104;
inline constexpr std::uint8_t River = 110;
inline constexpr std::uint16_t RoadBrush = 257; // does not fit a layer byte: stands for "road"
inline constexpr std::uint8_t RoadMark = 1;     // what painting a road stores in the road layer
inline constexpr int FirstRiverCode = 110;
inline constexpr int LastRiverCode = 158;

inline constexpr CodeSet ValidCodes = CodeSet().addRange(0, 174);
inline constexpr CodeSet WaterClass = CodeSet().add(0).addRange(2, 45).add(58).add(59).add(67);
inline constexpr CodeSet LandClass = CodeSet().add(1).add(66).add(103);
inline constexpr CodeSet DesertClass = CodeSet().addRange(46, 57).addRange(60, 65);
inline constexpr CodeSet ForestClass = CodeSet().addRange(68, 84);
inline constexpr CodeSet ArcticClass = CodeSet().addRange(85, 102);
inline constexpr CodeSet MountainClass = CodeSet().addRange(104, 109).addRange(159, 174);

// A code above 174 is in neither a class nor its negation.
inline constexpr CodeSet NotWater = WaterClass.complementWithin(ValidCodes);
inline constexpr CodeSet NotLand = LandClass.complementWithin(ValidCodes);
inline constexpr CodeSet NotDesert = DesertClass.complementWithin(ValidCodes);
inline constexpr CodeSet NotForest = ForestClass.complementWithin(ValidCodes);
inline constexpr CodeSet NotArctic = ArcticClass.complementWithin(ValidCodes);
inline constexpr CodeSet NotMountain = MountainClass.complementWithin(ValidCodes);

constexpr bool isRiverCode(int code) {
    return code >= FirstRiverCode && code <= LastRiverCode;
}

// What a ground code is, by its class: "вода", "земля", "пустыня", "лес", "арктика", "горы",
// or "город" for the city's code; empty for a code of no class.
constexpr std::string_view groundName(std::uint8_t code) {
    if (code == City)
        return MARKED_TEXT("core", "город");
    constexpr std::array<std::pair<const CodeSet*, std::string_view>, 6> classes = {{
        {&WaterClass, MARKED_TEXT("core", "вода")},
        {&LandClass, MARKED_TEXT("core", "земля")},
        {&DesertClass, MARKED_TEXT("core", "пустыня")},
        {&ForestClass, MARKED_TEXT("core", "лес")},
        {&ArcticClass, MARKED_TEXT("core", "арктика")},
        {&MountainClass, MARKED_TEXT("core", "горы")},
    }};
    for (const auto& [members, name] : classes)
        if (members->contains(code))
            return name;
    return {};
}

} // namespace codes

// The brush list: what each entry paints, and the entry's text with its key letter.
inline constexpr int BrushEntryCount = 9;
inline constexpr std::array<std::uint16_t, BrushEntryCount> BrushCodes = {0,   1,   46,  68, 85,
                                                                          103, 104, 110, 257};
inline constexpr std::array<std::string_view, BrushEntryCount> BrushEntryTexts = {
    MARKED_TEXT("core", "Вода           W"), MARKED_TEXT("core", "Земля         L "),
    MARKED_TEXT("core", "Пустыня     D"),    MARKED_TEXT("core", "Леса           F"),
    MARKED_TEXT("core", "Арктика      A"),   MARKED_TEXT("core", "Город          C"),
    MARKED_TEXT("core", "Горы           M"), MARKED_TEXT("core", "Реки           R"),
    MARKED_TEXT("core", "Дороги       T")};
inline constexpr int CityBrushEntry = 5;
inline constexpr int LastGroundBrushEntry = 6; // entries 0..6 paint the ground layer
inline constexpr int RiverBrushEntry = 7;
inline constexpr int RoadBrushEntry = 8;

} // namespace terravik
