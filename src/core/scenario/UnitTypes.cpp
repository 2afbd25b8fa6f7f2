/*
 * Keeps the unit types as raw records and reads or writes three fields at fixed offsets inside
 * them. Loading takes the head of the file, checks its length and only then copies the records;
 * image() joins them again, so bytes that no setter touches come out as they were loaded.
 */
#include "core/scenario/UnitTypes.h"

#include "core/common/FileIo.h"
#include "core/common/InterfaceText.h"
#include "core/common/LittleEndian.h"
#include "core/scenario/FixedText.h"

#include <algorithm>

namespace terravik {

namespace {

// The name fills bytes 0 to 14 and the 16-bit field bytes 26 and 27; bytes 15 to 23, byte 25 and
// those from 28 on have no accessor.
constexpr std::size_t NameOffset = 0;
constexpr std::size_t Stat8Offset = 24;
constexpr std::size_t Stat16Offset = 26;
constexpr std::size_t FileSize = UnitTypeRecordSize * UnitTypeCount;

} // namespace

std::string TUnitTypeRec::Name() const {
    return readFixedText(&Bytes[NameOffset], UnitTypeNameLength);
}
std::uint8_t TUnitTypeRec::Stat8() const {
    return Bytes[Stat8Offset];
}
std::uint16_t TUnitTypeRec::Stat16() const {
    return loadU16(&Bytes[Stat16Offset]);
}

void TUnitTypeRec::setName(std::string_view utf8) {
    writeFixedText(&Bytes[NameOffset], UnitTypeNameLength, utf8);
}
void TUnitTypeRec::setStat8(std::uint8_t value) {
    Bytes[Stat8Offset] = value;
}
void TUnitTypeRec::setStat16(std::uint16_t value) {
    storeU16(&Bytes[Stat16Offset], value);
}

Status TUnitTypeTable::LoadUnitTypes(const std::filesystem::path& path) {
    // Only the fixed table counts; whatever follows it is never read.
    auto head = readFileHead(path, FileSize);
    if (!head)
        return head.error();
    const Bytes& bytes = head->bytes;
    return loadImage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     path);
}

Status TUnitTypeTable::loadImage(std::string_view bytes, const std::filesystem::path& path) {
    // This test must stay ahead of the copying: the loop below reads 3600 bytes unchecked. A
    // longer image passes and its tail is ignored.
    if (bytes.size() < FileSize) {
        // Whole records are counted, so the next one is the cut one: 500 bytes hold two, and the
        // message names type 3.
        std::size_t cut = bytes.size() / UnitTypeRecordSize;
        return Error(describeFile(path) + INTERFACE_TEXT("core", ": тип войск ") +
                     std::to_string(cut + 1) + INTERFACE_TEXT("core", " обрезан: в файле ") +
                     std::to_string(bytes.size()) + INTERFACE_TEXT("core", " байт вместо ") +
                     std::to_string(FileSize));
    }
    for (std::size_t k = 0; k < m_types.size(); ++k) {
        auto from = bytes.begin() + std::ptrdiff_t(k * UnitTypeRecordSize);
        std::copy(from, from + UnitTypeRecordSize, m_types[k].Bytes.begin());
    }
    return {};
}

std::string TUnitTypeTable::image() const {
    std::string bytes;
    bytes.reserve(FileSize);
    for (const TUnitTypeRec& type : m_types)
        bytes.append(type.Bytes.begin(), type.Bytes.end());
    return bytes;
}

} // namespace terravik
