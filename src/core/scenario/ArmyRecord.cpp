/*
 * Reads and writes single fields inside the raw army record. The accessors work in place on Bytes
 * at fixed offsets, with integers going through the little-endian helpers and the name through the
 * fixed-text ones, so no separate decoded copy has to be kept in step.
 */
#include "core/scenario/ArmyRecord.h"

#include "core/common/LittleEndian.h"
#include "core/scenario/FixedText.h"

namespace terravik {

namespace {

// These offsets are the file layout, so changing one misreads existing files. The name field spans
// bytes 12 to 37, a length byte and 25 characters, which is why Stat16 starts at 38.
constexpr std::size_t IdOffset = 0;
constexpr std::size_t NameOffset = 12;
constexpr std::size_t Stat16Offset = 38;
constexpr std::size_t XOffset = 68;
constexpr std::size_t YOffset = 72;

} // namespace

std::int32_t TArmyRec::Id() const {
    return loadI32(&Bytes[IdOffset]);
}
std::string TArmyRec::Name() const {
    return readFixedText(&Bytes[NameOffset], ArmyNameLength);
}
std::string_view TArmyRec::NameBytes() const {
    return fixedTextBytes(&Bytes[NameOffset], ArmyNameLength);
}
std::uint16_t TArmyRec::Stat16() const {
    return loadU16(&Bytes[Stat16Offset]);
}
std::int32_t TArmyRec::X() const {
    return loadI32(&Bytes[XOffset]);
}
std::int32_t TArmyRec::Y() const {
    return loadI32(&Bytes[YOffset]);
}

void TArmyRec::setId(std::int32_t id) {
    storeI32(&Bytes[IdOffset], id);
}
void TArmyRec::setName(std::string_view utf8) {
    writeFixedText(&Bytes[NameOffset], ArmyNameLength, utf8);
}
void TArmyRec::setStat16(std::uint16_t value) {
    storeU16(&Bytes[Stat16Offset], value);
}
void TArmyRec::setX(std::int32_t x) {
    storeI32(&Bytes[XOffset], x);
}
void TArmyRec::setY(std::int32_t y) {
    storeI32(&Bytes[YOffset], y);
}

} // namespace terravik
