/*
 * Checks how the book of city names is read from numbered groups of numbered keys, and how a
 * random name is drawn from one group. Names count from 1 within a group. Each test writes its own
 * small file and loads it, and a later load replaces what the book held.
 */
#include "core/scenario/CityNameBook.h"

#include "core/text/Cp1251.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>
#include <set>

namespace terravik {
namespace {

class CityNameBook : public testing::TempFolderTest {};

TEST_F(CityNameBook, GroupsEndAtTheFirstMissingKeyOrNone) {
    std::string text = "[0]\r\n2=Второй\r\n3=Третий\r\n" // no key 1
                       "[1]\r\n1=Один\r\n2=None\r\n3=NONE\r\n4=\r\n5=none\r\n6=После\r\n"
                       "[2]\r\n1=Абвгдежзийклмнопрстуфхц\r\n" // 25 characters
                       "[3]\r\n";
    for (int k = 1; k <= 160; ++k)
        text += std::to_string(k) + "=Город" + std::to_string(k) + "\r\n";
    // The file is in Windows-1251 while the literals here are UTF-8, so the text is encoded before
    // it is written.
    writeText("citnames.dat", encodeCp1251(text));

    TCityNameBook book;
    ASSERT_TRUE(book.LoadCityNames(file("citnames.dat")).ok());
    EXPECT_EQ(book.Count(0), 0);
    // Key 5 holds the exact lower-case "none" and ends the group at four names; key 6 is never
    // reached. "None" and "NONE" are ordinary names.
    ASSERT_EQ(book.Count(1), 4);
    EXPECT_EQ(book.Name(1, 2), "None");
    EXPECT_EQ(book.Name(1, 3), "NONE");
    EXPECT_EQ(book.Name(1, 4), ""); // an empty value is a name
    ASSERT_EQ(book.Count(2), 1);
    EXPECT_EQ(book.Name(2, 1), "Абвгдежзийклмнопрсту");
    // Keys past MaxNamesPerRace are dropped without making the load fail.
    ASSERT_EQ(book.Count(3), MaxNamesPerRace);
    EXPECT_EQ(book.Name(3, 150), "Город150");
    EXPECT_EQ(book.Count(10), 0);
}

TEST_F(CityNameBook, MissingFileEmptiesTheBook) {
    writeText("citnames.dat", "[4]\r\n1=a\r\n");
    TCityNameBook book;
    ASSERT_TRUE(book.LoadCityNames(file("citnames.dat")).ok());
    ASSERT_EQ(book.Count(4), 1);
    ASSERT_TRUE(book.LoadCityNames(file("missing.dat")).ok());
    EXPECT_EQ(book.Count(4), 0);
    RandomSource random;
    // An empty group gives an empty string, so a caller has to expect one.
    EXPECT_EQ(book.RandomCityName(4, random), "");
}

TEST_F(CityNameBook, RandomNamesComeFromTheWholeGroup) {
    writeText("citnames.dat", "[5]\r\n1=a\r\n2=b\r\n3=c\r\n");
    TCityNameBook book;
    ASSERT_TRUE(book.LoadCityNames(file("citnames.dat")).ok());
    RandomSource random;
    random.seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(book.RandomCityName(5, random));
    // In 200 draws from three names each should turn up, the first and the last included, which
    // catches a range that is off by one.
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

} // namespace
} // namespace terravik
