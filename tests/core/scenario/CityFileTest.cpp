/*
 * Checks that city files survive a read and a write unchanged, that fields land at fixed offsets
 * in 36-byte records, and that a file which cannot be read leaves the table as it was. A file has
 * no header: its length alone gives the number of records. Expected bytes are built by hand, so a
 * matching mistake in reader and writer would still show.
 */
#include "core/scenario/CityFile.h"

#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class CityFile : public testing::TempFolderTest {};

// A record whose name field holds junk after a shorter name, and whose length byte in the
// second record lies beyond the field.
Bytes twoForeignRecords() {
    Bytes bytes;
    // The values run from 0x30 to 0x53 in the first record and from 0x58 to 0x7B in the second. No
    // value repeats, so a swapped or lost byte shows.
    for (int r = 0; r < 2; ++r)
        for (std::size_t i = 0; i < CityRecordSize; ++i)
            bytes.push_back(static_cast<std::uint8_t>(0x30 + r * 40 + i));
    bytes[4] = 3;                     // "length" of the first name
    bytes[CityRecordSize + 4] = 0xFF; // the second one's would run past the field
    return bytes;
}

TEST_F(CityFile, RoundTripsEveryByte) {
    Bytes original = twoForeignRecords();
    writeBytes("a.cts", original);
    TCityTable table;
    ASSERT_TRUE(ReadCities(table, file("a.cts")).ok());
    ASSERT_EQ(table.Count, 2);
    // Bytes 5 to 7 hold 0x35, 0x36 and 0x37, which read as "567". The second name is limited to
    // the field when read, yet its length byte must go back to the file as 0xFF.
    EXPECT_EQ(table.at(1).nameBytes(), "567");
    EXPECT_EQ(table.at(2).nameBytes().size(), CityNameLength);
    ASSERT_TRUE(WriteCities(table, file("b.cts")).ok());
    EXPECT_EQ(readBytes("b.cts"), original);
}

TEST_F(CityFile, FieldsSitAtTheirOffsets) {
    TCityTable table;
    ASSERT_EQ(table.AddCity(0x0102, 0x0304, "Яр", 11, 100, 1), AddCityResult::Added);
    table.at(1).Id = -2;
    Bytes bytes = packCities(table);
    ASSERT_EQ(bytes.size(), CityRecordSize);
    Bytes expected(CityRecordSize, 0);
    // The id is a signed 32-bit number stored low byte first, so -2 becomes FE FF FF FF.
    expected[0] = 0xFE, expected[1] = 0xFF, expected[2] = 0xFF, expected[3] = 0xFF;
    expected[4] = 2, expected[5] = 0xDF, expected[6] = 0xF0; // "Яр" in Windows-1251
    expected[25] = 11, expected[26] = 100, expected[27] = 1;
    expected[28] = 0x02, expected[29] = 0x01;
    expected[32] = 0x04, expected[33] = 0x03;
    EXPECT_EQ(bytes, expected);
}

TEST_F(CityFile, EmptyFileGivesEmptyTable) {
    writeBytes("e.cts", {});
    TCityTable table;
    // The city added beforehand shows that reading replaces the table's contents and does not
    // append to them.
    ASSERT_EQ(table.AddCity(1, 1, "старый", 1, 0, 0), AddCityResult::Added);
    ASSERT_TRUE(ReadCities(table, file("e.cts")).ok());
    EXPECT_EQ(table.Count, 0);
}

TEST_F(CityFile, BadFilesAreRefusedAndTheTableKept) {
    struct Case {
        const char* name;
        std::size_t size;
        const char* says; // after the file's name, as docs/bad-inputs.md words it
    };
    const Case cases[] = {
        {"cut.cts", 2 * CityRecordSize + 5,
         ": запись 3 обрезана: длина файла 77 байт не кратна 36"},
        {"big.cts", (MaxCities + 1) * CityRecordSize,
         ": запись 401: в файле больше 400 городов (401)"},
        {"missing.cts", 0, ": не удалось открыть: файл не найден"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Size 0 marks the case where no file is written, so that opening it fails.
        if (c.size != 0)
            writeBytes(c.name, Bytes(c.size, 0));
        TCityTable table;
        ASSERT_EQ(table.AddCity(4, 5, "Держится", 2, 7, 0), AddCityResult::Added);
        Status read = ReadCities(table, file(c.name));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), "Файл \"" + file(c.name).string() + "\"" + c.says);
        ASSERT_EQ(table.Count, 1);
        EXPECT_EQ(table.at(1).name(), "Держится");
    }
}

TEST_F(CityFile, FailedWriteNamesTheFile) {
    TCityTable table;
    Status written = WriteCities(table, file("no-such-folder/x.cts"));
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("x.cts"), std::string::npos);
}

} // namespace
} // namespace terravik
