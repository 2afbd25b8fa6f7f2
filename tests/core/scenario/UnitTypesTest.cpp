/*
 * Checks that the unit type table loads its 15 fixed-size records from a binary file, gives them
 * back byte for byte, and stays as it was when a load fails.
 */
#include "core/scenario/UnitTypes.h"

#include "core/text/Cp1251.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class UnitTypes : public testing::TempFolderTest {};

TEST_F(UnitTypes, ReadsFifteenRecordsAndKeepsEveryByte) {
    // The 17 bytes past the last record show that a longer file is accepted.
    Bytes bytes(UnitTypeRecordSize * UnitTypeCount + 17);
    // A varied pattern makes a lost or zeroed byte show up in the image.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31);
    std::size_t second = UnitTypeRecordSize;
    // A name is stored as a length byte followed by its characters.
    bytes[second] = 5;
    const char name[] = "\xD2\xE0\xED\xEA\xE8"; // "Танки"
    std::copy(name, name + 5, bytes.begin() + std::ptrdiff_t(second + 1));
    bytes[second + 24] = 3;
    // The low byte comes first: 0x90 + 0x01 × 256 = 144 + 256 = 400.
    bytes[second + 26] = 0x90, bytes[second + 27] = 0x01;
    bytes[2 * UnitTypeRecordSize] = 200; // a length beyond the field
    writeBytes("armies.dat", bytes);

    TUnitTypeTable types;
    ASSERT_TRUE(types.LoadUnitTypes(file("armies.dat")).ok());
    EXPECT_EQ(types.at(1).Name(), "Танки");
    EXPECT_EQ(types.at(1).Stat8(), 3);
    EXPECT_EQ(types.at(1).Stat16(), 400);
    EXPECT_EQ(utf8Length(types.at(2).Name()), UnitTypeNameLength);
    std::string image = types.image();
    EXPECT_EQ(Bytes(image.begin(), image.end()),
              Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(image.size())));
}

TEST_F(UnitTypes, ShortOrMissingFileIsRefusedAndTheTableKept) {
    // One byte short of 15 × 240 = 3600, so only the last record is cut.
    writeBytes("short.dat", Bytes(UnitTypeRecordSize * UnitTypeCount - 1, 0));
    const std::pair<const char*, const char*> cases[] = {
        {"short.dat", ": тип войск 15 обрезан: в файле 3599 байт вместо 3600"},
        {"missing.dat", ": не удалось открыть: файл не найден"},
    };
    for (auto [name, says] : cases) {
        SCOPED_TRACE(name);
        TUnitTypeTable types;
        types.at(0).setName("Пехота");
        Status loaded = types.LoadUnitTypes(file(name));
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.message(), "Файл \"" + file(name).string() + "\"" + says);
        EXPECT_EQ(types.at(0).Name(), "Пехота");
    }
}

} // namespace
} // namespace terravik
