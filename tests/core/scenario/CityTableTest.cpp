/*
 * Pins down the city table: how ids are given out, unique names, lookups, and lists by owner.
 * Positions count from 1 and 0 means not found; ids are separate numbers that part from positions
 * after a removal. Several tests put the same cell or id on two records, because the lookups
 * differ in which bearer they choose.
 */
#include "core/scenario/CityTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace terravik {
namespace {

std::vector<std::int32_t> ids(const TCityTable& table) {
    std::vector<std::int32_t> result;
    for (int p = 1; p <= table.Count; ++p)
        result.push_back(table.at(p).Id);
    return result;
}

TCityTable fiveCities() {
    TCityTable table;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(table.AddCity(i, i, "Город " + std::to_string(i), 2, 10, 0),
                  AddCityResult::Added);
    return table;
}

TEST(CityTable, NewCityTakesLastIdPlusOne) {
    TCityTable table;
    ASSERT_EQ(table.AddCity(3, 4, "Первый", 2, 50, 1), AddCityResult::Added);
    EXPECT_EQ(table.at(1).Id, 1);
    EXPECT_EQ(table.at(1).X, 3);
    EXPECT_EQ(table.at(1).Y, 4);
    EXPECT_EQ(table.at(1).Owner, 2);
    EXPECT_EQ(table.at(1).Level, 50);
    EXPECT_EQ(table.at(1).Coastal, 1);
    // The only record is also the last, so the next id is 7 + 1 = 8. Raising the first record to
    // 30 afterwards changes nothing: the last one holds 8 and the third city gets 9. The army
    // table differs here, as it counts on from its largest id.
    table.at(1).Id = 7;
    ASSERT_EQ(table.AddCity(5, 5, "Второй", 2, 50, 0), AddCityResult::Added);
    EXPECT_EQ(table.at(2).Id, 8);
    table.at(1).Id = 30; // only the last record counts
    ASSERT_EQ(table.AddCity(6, 6, "Третий", 2, 50, 0), AddCityResult::Added);
    EXPECT_EQ(table.at(3).Id, 9);
}

TEST(CityTable, IdsAfterRemovals) {
    TCityTable lastRemoved = fiveCities();
    lastRemoved.RemoveCity(5);
    ASSERT_EQ(lastRemoved.AddCity(9, 9, "Новый", 1, 0, 0), AddCityResult::Added);
    // After the last city goes, the last id is 4 and 5 is given out again. With the middle one
    // gone the last id is still 5, so the new city gets 6 and the gap at 3 remains.
    EXPECT_EQ(ids(lastRemoved), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

    TCityTable middleRemoved = fiveCities();
    middleRemoved.RemoveCity(3);
    EXPECT_EQ(middleRemoved.at(3).name(), "Город 4"); // order kept
    ASSERT_EQ(middleRemoved.AddCity(9, 9, "Новый", 1, 0, 0), AddCityResult::Added);
    EXPECT_EQ(ids(middleRemoved), (std::vector<std::int32_t>{1, 2, 4, 5, 6}));
    EXPECT_EQ(middleRemoved.IndexOfId(6), 5);
    // Renumbering sets each id to its record's position, closing the gap; ids kept elsewhere from
    // before would then point at other cities.
    middleRemoved.RenumberCities();
    EXPECT_EQ(ids(middleRemoved), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

    middleRemoved.RemoveCity(42);
    EXPECT_EQ(middleRemoved.Count, 5);
}

TEST(CityTable, NamesCompareExactlyAndCaseSensitively) {
    TCityTable table;
    ASSERT_EQ(table.AddCity(1, 1, "Северск", 2, 0, 0), AddCityResult::Added);
    EXPECT_EQ(table.AddCity(2, 2, "северск", 2, 0, 0), AddCityResult::Added);
    // A name is unique across owners: this city would belong to owner 3, the holder of the name to
    // owner 2.
    EXPECT_EQ(table.AddCity(3, 3, "Северск", 3, 0, 0), AddCityResult::NameTaken);
    EXPECT_EQ(table.Count, 2);
    EXPECT_TRUE(table.CityNameExists("северск"));
    EXPECT_FALSE(table.CityNameExists("СЕВЕРСК"));

    // The check for a taken name does not leave out the city being renamed, so renaming to the
    // same name returns false too.
    EXPECT_FALSE(table.RenameCity(1, "Северск")); // its own name
    EXPECT_FALSE(table.RenameCity(1, "северск"));
    EXPECT_TRUE(table.RenameCity(1, "Южный"));
    EXPECT_EQ(table.at(1).name(), "Южный");

    int x = -1, y = -1;
    EXPECT_FALSE(table.FindCityByName("Северск", x, y));
    // A failed search leaves the caller's x as it was.
    EXPECT_EQ(x, -1);
    EXPECT_TRUE(table.FindCityByName("северск", x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
}

TEST(CityTable, NamesAreCutToTwentyCharacters) {
    TCityTable table;
    ASSERT_EQ(table.AddCity(1, 1, "Абвгдежзийклмнопрстуфхцч", 2, 0, 0), AddCityResult::Added);
    EXPECT_EQ(table.at(1).name(), "Абвгдежзийклмнопрсту");
    // Byte 0 of the name field is its length, which must be that of the cut name and not of the
    // one passed in.
    EXPECT_EQ(table.at(1).Name[0], 20);
}

TEST(CityTable, DuplicatesOnACellAndIds) {
    TCityTable table = fiveCities();
    table.at(4).X = 1;
    table.at(4).Y = 1;
    // Cities 1 and 4 now share the cell, and the lower position wins.
    EXPECT_EQ(table.CityAt(1, 1), 1);
    EXPECT_EQ(table.CityAt(7, 7), 0);
    table.at(4).Id = 2;
    // The ids are 1, 2, 3, 2, 5. IndexOfId finds the last bearer at 4, while RemoveCity takes the
    // first at 2, which moves the other bearer down to 3.
    EXPECT_EQ(table.IndexOfId(2), 4);
    table.RemoveCity(2);
    EXPECT_EQ(table.at(2).name(), "Город 3"); // the first bearer went
    EXPECT_EQ(table.IndexOfId(2), 3);
}

TEST(CityTable, RefusesTheCityAfterTheLast) {
    TCityTable table;
    for (int i = 0; i < MaxCities; ++i)
        ASSERT_EQ(table.AddCity(1, 1, std::to_string(i), 1, 0, 0), AddCityResult::Added);
    EXPECT_EQ(table.AddCity(1, 1, "лишний", 1, 0, 0), AddCityResult::TableFull);
    EXPECT_EQ(table.Count, MaxCities);
}

TEST(CityTable, OwnerQueriesAndLists) {
    TCityTable table;
    ASSERT_EQ(table.AddCity(1, 1, "А", 3, 10, 0), AddCityResult::Added);
    ASSERT_EQ(table.AddCity(2, 1, "Б", 4, 20, 0), AddCityResult::Added);
    ASSERT_EQ(table.AddCity(3, 1, "В", 3, 10, 0), AddCityResult::Added);
    ASSERT_EQ(table.AddCity(4, 1, "Г", 3, 30, 0), AddCityResult::Added);
    table.RemoveCity(2); // ids and positions now differ
    EXPECT_TRUE(table.HasCityOfOwner(3));
    EXPECT_FALSE(table.HasCityOfOwner(4));

    std::vector<std::string> names, levels, listedIds;
    // The three lists run in parallel, one entry per city in table order, with numbers given as
    // text.
    table.ListCitiesOfOwner(3, names, levels, listedIds);
    EXPECT_EQ(names, (std::vector<std::string>{"А", "В", "Г"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"10", "10", "30"}));
    EXPECT_EQ(listedIds, (std::vector<std::string>{"1", "3", "4"}));

    int level = -1, position = -1;
    EXPECT_TRUE(table.CityLevelAndPos("Г", level, position));
    EXPECT_EQ(level, 30);
    // This is the position, 3, and not the id, which is 4 since "Б" was removed.
    EXPECT_EQ(position, 3);

    std::string name = "-";
    // The list holds names to pass over, so a caller can step through matching cities by adding
    // each name it gets. "Г" has level 30 and never matches.
    EXPECT_TRUE(table.NextCityOfOwnerAndLevel(3, 10, {"А"}, name, position));
    EXPECT_EQ(name, "В");
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(table.NextCityOfOwnerAndLevel(3, 10, {"А", "В"}, name, position));
    EXPECT_EQ(name, "В");

    // The setters take an id: with three records left, 4 can only mean the city at position 3.
    table.SetCityOwner(4, 5);
    table.SetCityLevel(4, 99);
    EXPECT_EQ(table.at(3).Owner, 5);
    EXPECT_EQ(table.at(3).Level, 99);
}

} // namespace
} // namespace terravik
