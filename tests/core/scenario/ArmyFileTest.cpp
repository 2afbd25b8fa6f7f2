/*
 * Checks reading and writing of the army file, a plain run of 84-byte records that each begin with
 * the army's id in little-endian order. Reading replaces the table and its index by id, or, if the
 * file is refused, leaves both as they were. Writing gives back the bytes that were read, even
 * those that make no sense.
 */
#include "core/scenario/ArmyFile.h"

#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

class ArmyFile : public testing::TempFolderTest {};

// Records whose every byte is set, with valid ids; the second name's length byte lies beyond
// its field.
Bytes foreignRecords(int count) {
    Bytes bytes;
    for (int r = 0; r < count; ++r) {
        Bytes record(ArmyRecordSize);
        for (std::size_t i = 0; i < ArmyRecordSize; ++i)
            record[i] = static_cast<std::uint8_t>(0x80 + r * 7 + i);
        // The ids are 10, 11, 12 and so on, within the 1..3000 that reading accepts; the fill
        // above would give ids far out of range.
        record[0] = static_cast<std::uint8_t>(10 + r), record[1] = 0, record[2] = 0, record[3] = 0;
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    if (count > 1)
        bytes[ArmyRecordSize + 12] = 0xFF;
    return bytes;
}

// Gives a table holding id 1, so that a test can tell a cleared table from a kept one. EXPECT is
// used because ASSERT works only in functions returning void.
TArmyTable oneArmy() {
    TArmyTable table;
    EXPECT_EQ(table.AddArmy(1, 2, 3, 4, 5, "Держится"), AddArmyResult::Added);
    return table;
}

TEST_F(ArmyFile, RoundTripsEveryByte) {
    Bytes original = foreignRecords(3);
    original[2 * ArmyRecordSize] = 10; // two records with one id
    writeBytes("a.uts", original);
    TArmyTable table;
    ASSERT_TRUE(ReadArmies(table, file("a.uts")).ok());
    ASSERT_EQ(table.Count, 3);
    EXPECT_EQ(table.at(2).Id(), 11);
    // The length byte claims 255, so the name is limited to its field when read; the comparison of
    // files below shows that the byte itself is kept.
    EXPECT_EQ(table.at(2).NameBytes().size(), ArmyNameLength);
    EXPECT_EQ(table.PosOfId(10), 3); // read in order, the later one holds the index
    EXPECT_EQ(table.PosOfId(11), 2);
    ASSERT_TRUE(WriteArmies(table, file("b.uts")).ok());
    EXPECT_EQ(readBytes("b.uts"), original);
}

TEST_F(ArmyFile, MissingOrShorterThanARecordReadsEmpty) {
    // One byte short of a record counts as no armies, whereas a cut tail after whole records is
    // refused, as the next test shows.
    writeBytes("short.uts", Bytes(ArmyRecordSize - 1, 1));
    for (const char* name : {"short.uts", "missing.uts"}) {
        SCOPED_TRACE(name);
        TArmyTable table = oneArmy();
        ASSERT_TRUE(ReadArmies(table, file(name)).ok());
        EXPECT_EQ(table.Count, 0);
        // Position 0 means not found: the old army has to leave the index as well as the list.
        EXPECT_EQ(table.PosOfId(1), 0);
    }
}

TEST_F(ArmyFile, BadFilesAreRefusedAndTheTableKept) {
    Bytes cut = foreignRecords(2);
    // Two whole records and 10 bytes make 2 * 84 + 10 = 178, so the third record is the cut one.
    cut.resize(cut.size() + 10, 0);
    Bytes record = foreignRecords(1);
    Bytes tooMany;
    // The <= makes 501 records, one over the limit. They all share id 10, which is no error in
    // itself, so only the count can refuse the file.
    for (int i = 0; i <= MaxArmies; ++i)
        tooMany.insert(tooMany.end(), record.begin(), record.end());
    Bytes highId = foreignRecords(2);
    // 0xB9 + 0x0B * 256 = 185 + 2816 = 3001. The first record is valid, so the table must stay
    // untouched even when the fault comes later in the file.
    highId[ArmyRecordSize] = 0xB9, highId[ArmyRecordSize + 1] = 0x0B; // 3001
    Bytes zeroId(ArmyRecordSize, 0);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* says; // after the file's name, as docs/bad-inputs.md words it
    };
    const Case cases[] = {
        {"cut.uts", cut, ": запись 3: обрезана: длина файла 178 байт не кратна 84"},
        {"many.uts", tooMany, ": запись 501: в файле больше 500 войск (501)"},
        {"high.uts", highId, ": запись 2: номер войска 3001 вне пределов 1..3000"},
        {"zero.uts", zeroId, ": запись 1: номер войска 0 вне пределов 1..3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.name, c.bytes);
        TArmyTable table = oneArmy();
        Status read = ReadArmies(table, file(c.name));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), "Файл \"" + file(c.name).string() + "\"" + c.says);
        ASSERT_EQ(table.Count, 1);
        EXPECT_EQ(table.NameOf(1), "Держится");
        EXPECT_EQ(table.PosOfId(1), 1);
    }
}

TEST_F(ArmyFile, EmptyTableWritesAnEmptyFile) {
    TArmyTable table;
    ASSERT_TRUE(WriteArmies(table, file("e.uts")).ok());
    EXPECT_TRUE(readBytes("e.uts").empty());
}

} // namespace
} // namespace terravik
