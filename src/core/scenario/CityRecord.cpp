/*
 * Translates a city between its struct and its record image. packCity and unpackCity mirror each
 * other through one set of offsets, so a change to one needs the same change in the other. The
 * name field is copied as raw bytes, and only name() and setName() convert its text.
 */
#include "core/scenario/CityRecord.h"

#include "core/common/LittleEndian.h"
#include "core/scenario/FixedText.h"

#include <algorithm>

namespace terravik {

namespace {

constexpr std::size_t IdOffset = 0;
// The fields leave no gaps: the name takes bytes 4 to 24, its length byte included, the three
// single bytes follow at 25 to 27, and Y ends at byte 35, the last of the record.
constexpr std::size_t NameOffset = 4;
constexpr std::size_t OwnerOffset = 25;
constexpr std::size_t LevelOffset = 26;
constexpr std::size_t CoastalOffset = 27;
constexpr std::size_t XOffset = 28;
constexpr std::size_t YOffset = 32;

} // namespace

std::string TCityRec::name() const {
    return readFixedText(Name.data(), CityNameLength);
}

std::string_view TCityRec::nameBytes() const {
    return fixedTextBytes(Name.data(), CityNameLength);
}

void TCityRec::setName(std::string_view utf8) {
    writeFixedText(Name.data(), CityNameLength, utf8);
}

CityRecordImage packCity(const TCityRec& city) {
    CityRecordImage image{};
    storeI32(&image[IdOffset], city.Id);
    std::copy(city.Name.begin(), city.Name.end(), image.begin() + NameOffset);
    image[OwnerOffset] = city.Owner;
    image[LevelOffset] = city.Level;
    image[CoastalOffset] = city.Coastal;
    storeI32(&image[XOffset], city.X);
    storeI32(&image[YOffset], city.Y);
    return image;
}

// The caller must supply CityRecordSize readable bytes, as the pointer carries no length. Field
// values are taken as they are, without range checks.
TCityRec unpackCity(const std::uint8_t* image) {
    TCityRec city;
    city.Id = loadI32(image + IdOffset);
    std::copy(image + NameOffset, image + NameOffset + city.Name.size(), city.Name.begin());
    city.Owner = image[OwnerOffset];
    city.Level = image[LevelOffset];
    city.Coastal = image[CoastalOffset];
    city.X = loadI32(image + XOffset);
    city.Y = loadI32(image + YOffset);
    return city;
}

} // namespace terravik
