/*
 * Pins down the army table: the bytes of a new record, how ids are given out, lookups by id and by
 * cell, and the two refusals. Positions count from 1, and 0 means that nothing was found. Ids and
 * positions start out equal and part once a record is removed or given another id, so the tests
 * force that difference before they compare.
 */
#include "core/scenario/ArmyTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace terravik {
namespace {

TArmyTable fiveArmies() {
    TArmyTable table;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(table.AddArmy(0, 1, i, i, 0, "Отряд"), AddArmyResult::Added);
    return table;
}

std::vector<std::int32_t> ids(const TArmyTable& table) {
    std::vector<std::int32_t> result;
    for (int p = 1; p <= table.Count; ++p)
        result.push_back(table.at(p).Id());
    return result;
}

TEST(ArmyTable, NewArmyRecord) {
    TArmyTable table;
    ASSERT_EQ(table.AddArmy(7, 3, 0x0102, 0x0304, 0x0506,
                            "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮ"), // 31 characters
              AddArmyResult::Added);
    const TArmyRec& army = table.at(1);
    // Starting from zeros makes the whole-record comparison also prove that the bytes not set
    // below are zero.
    std::array<std::uint8_t, ArmyRecordSize> expected{};
    expected[0] = 1;
    expected[4] = 3;
    expected[5] = 1;
    expected[12] = 25;
    // The name is cut to 25 characters, stored one byte each after the length in byte 12. They run
    // from 0xC0 for "А" to 0xC0 + 24 = 0xD8 for "Ш".
    for (int i = 0; i < 25; ++i)
        expected[std::size_t(13 + i)] = static_cast<std::uint8_t>(0xC0 + i);
    // Two-byte values lie low byte first, so 0x0506 is stored as 06 05.
    expected[38] = 0x06, expected[39] = 0x05;
    expected[68] = 0x02, expected[69] = 0x01;
    expected[72] = 0x04, expected[73] = 0x03;
    expected[76] = 7;
    EXPECT_EQ(army.Bytes, expected);
    EXPECT_EQ(army.Name(), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ");

    ASSERT_EQ(table.AddArmy(0, 0, 1, 1, 0, ""), AddArmyResult::Added);
    EXPECT_EQ(table.at(2).Bytes[12], 0);
    EXPECT_EQ(table.NameOf(2), "");
}

TEST(ArmyTable, IdsFollowTheLargestWhateverTheOrder) {
    TArmyTable table = fiveArmies();
    table.at(2).setId(7);
    // The id was changed directly in the record, so the index is rebuilt before the next lookup by
    // id. The ids are now 1, 7, 3, 4, 5 and the new army gets 8; counting on from the last record
    // would give 6.
    table.RebuildIdIndex();
    ASSERT_EQ(table.AddArmy(0, 1, 1, 1, 0, "x"), AddArmyResult::Added);
    EXPECT_EQ(table.at(6).Id(), 8);
    EXPECT_EQ(table.PosOfId(8), 6);

    table.ClearArmies();
    ASSERT_EQ(table.AddArmy(0, 1, 1, 1, 0, "x"), AddArmyResult::Added);
    EXPECT_EQ(table.at(1).Id(), 1);
    // Clearing drops the index as well as the records, and numbering starts again at 1.
    EXPECT_EQ(table.PosOfId(8), 0);
}

TEST(ArmyTable, IdsAndIndexAfterRemovals) {
    TArmyTable lastRemoved = fiveArmies();
    lastRemoved.RemoveArmy(5);
    ASSERT_EQ(lastRemoved.AddArmy(0, 1, 1, 1, 0, "x"), AddArmyResult::Added);
    // With 5 gone the largest id is 4, so 5 is given out again. Removing 3 below leaves 5 as the
    // largest, so the gap stays and the new army gets 6.
    EXPECT_EQ(ids(lastRemoved), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

    TArmyTable middleRemoved = fiveArmies();
    middleRemoved.RemoveArmy(3);
    ASSERT_EQ(middleRemoved.AddArmy(0, 1, 1, 1, 0, "x"), AddArmyResult::Added);
    EXPECT_EQ(ids(middleRemoved), (std::vector<std::int32_t>{1, 2, 4, 5, 6}));
    std::vector<int> positions;
    for (std::int32_t id : {1, 2, 4, 5, 6})
        positions.push_back(middleRemoved.PosOfId(id));
    // Records after the removed one move down a place and the index follows: id 4 is now at
    // position 3.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(middleRemoved.PosOfId(3), 0);

    middleRemoved.RemoveArmy(99);
    EXPECT_EQ(middleRemoved.Count, 5);
}

TEST(ArmyTable, LookupsByCellAndNumber) {
    TArmyTable table;
    ASSERT_EQ(table.AddArmy(4, 2, 10, 10, 0, "Первая"), AddArmyResult::Added);
    ASSERT_EQ(table.AddArmy(5, 3, 11, 10, 0, "Вторая"), AddArmyResult::Added);
    ASSERT_EQ(table.AddArmy(6, 4, 10, 10, 0, "Третья"), AddArmyResult::Added);
    EXPECT_EQ(table.ArmyAt(10, 10), 1);
    EXPECT_EQ(table.ArmyAt(1, 1), 0);

    std::array<std::uint16_t, MaxArmiesPerCell> list{};
    // The return value is the number of positions written, in table order, and the span's size
    // limits it.
    ASSERT_EQ(table.ArmiesAt(10, 10, list), 2);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 3);
    std::array<std::uint16_t, 1> shortList{};
    EXPECT_EQ(table.ArmiesAt(10, 10, shortList), 1); // never past the caller's list

    EXPECT_EQ(table.TypeOf(2), 5);
    EXPECT_EQ(table.OwnerOf(2), 3);
    EXPECT_EQ(table.NameOf(3), "Третья");
    EXPECT_EQ(table.TypeOf(9), NoUnitType);
    EXPECT_EQ(table.OwnerOf(9), 0);

    // Position 2 has type 5 and owner 3, position 3 has type 6 and owner 4. With id 2 on both, the
    // two lookups answer from different records.
    table.at(3).setId(2);           // two bearers of one id
    EXPECT_EQ(table.TypeOf(2), 5);  // the first
    EXPECT_EQ(table.OwnerOf(2), 4); // the last
}

TEST(ArmyTable, RefusesAFullTableAndNumbersPastTheLast) {
    TArmyTable table;
    for (int i = 0; i < MaxArmies; ++i)
        ASSERT_EQ(table.AddArmy(0, 0, 1, 1, 0, "x"), AddArmyResult::Added);
    EXPECT_EQ(table.AddArmy(0, 0, 1, 1, 0, "x"), AddArmyResult::TableFull);
    EXPECT_EQ(table.Count, MaxArmies);

    TArmyTable high;
    ASSERT_EQ(high.AddArmy(0, 0, 1, 1, 0, "x"), AddArmyResult::Added);
    high.at(1).setId(MaxArmyId);
    high.RebuildIdIndex();
    // The next id would pass MaxArmyId, so the army is refused although the table has room, and
    // neither count nor index changes.
    EXPECT_EQ(high.AddArmy(0, 0, 1, 1, 0, "x"), AddArmyResult::IdsUsedUp);
    EXPECT_EQ(high.Count, 1);
    EXPECT_EQ(high.PosOfId(MaxArmyId), 1);
}

} // namespace
} // namespace terravik
