/*
 * Checks that MakeArmyName builds names from a loaded book of name parts and falls back to the
 * unit form when the book has nothing to give. Parts are set in memory, written out as the book's
 * byte image and loaded again, so the draws use what the loader accepted. The fixture seeds one
 * random source with a fixed number before each test, which keeps the many-draw checks repeatable.
 */
#include "core/scenario/MakeArmyName.h"
#include "core/scenario/PercentChance.h"
#include "support/NameForms.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace terravik {
namespace {

class ArmyNames : public testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        random.seed(12345);
    }
    // Every group g holds parts "g<g>n<i>", so a name shows where its parts came from.
    TNameParts loadedParts(int perGroup) {
        TNameParts parts;
        for (int g = 0; g < NamePartGroupCount; ++g) {
            for (int i = 0; i < perGroup; ++i)
                parts.setPart(g, i, "g" + std::to_string(g) + "n" + std::to_string(i));
            parts.setCount(g, static_cast<std::uint16_t>(perGroup));
        }
        return reload(parts);
    }
    TNameParts reload(const TNameParts& parts) {
        writeBytes("rnames.dat", Bytes(parts.image().begin(), parts.image().end()));
        TNameParts loaded;
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion can stand only in a
        // function that returns void.
        EXPECT_TRUE(loaded.LoadNameParts(file("rnames.dat")).ok());
        return loaded;
    }

    RandomSource random;
};

TEST_F(ArmyNames, WithoutNamePartsTheUnitForm) {
    TNameParts parts;
    // A book file that is not there still loads with an ok status; Loaded() is what tells the two
    // cases apart.
    ASSERT_TRUE(parts.LoadNameParts(file("rnames.dat")).ok());
    EXPECT_FALSE(parts.Loaded());
    for (int i = 0; i < 100; ++i) {
        std::string name = MakeArmyName(parts, random);
        EXPECT_TRUE(test::isUnitForm(name)) << name;
    }
}

TEST_F(ArmyNames, FormsPairTheirGroups) {
    TNameParts parts = loadedParts(5);
    // A part of the test book is "g" group "n" entry, so a name shows the groups it took.
    auto part = [](std::string_view text, char firstGroup, char lastGroup) {
        // The size is compared first, since indexing a shorter string_view would read past its
        // end. The digits '0' to '4' match the five parts per group; more than ten would need a
        // longer form.
        return text.size() == 4 && text[0] == 'g' && text[1] >= firstGroup &&
               text[1] <= lastGroup && text[2] == 'n' && text[3] >= '0' && text[3] <= '4';
    };
    std::set<std::string> forms;
    for (int i = 0; i < 2000; ++i) {
        std::string name = MakeArmyName(parts, random);
        std::string_view text = name;
        if (text.size() == 9 && text[4] == ' ' && part(text.substr(0, 4), '3', '5') &&
            part(text.substr(5), '0', '2')) {
            // The groups pair as 3 with 0, 4 with 1 and 5 with 2. In "g3n2 g0n1" text[1] is '3'
            // and text[6] is '0', so both differences are 0.
            EXPECT_EQ(text[1] - '3', text[6] - '0') << name;
            forms.insert(std::string(1, text[1]));
        } else {
            EXPECT_TRUE(part(text, '0', '5')) << name;
            forms.insert("one");
        }
    }
    EXPECT_EQ(forms, (std::set<std::string>{"3", "4", "5", "one"}));
}

// Groups 0 to 2 stay empty here, so a two-part name ends in its separating blank, while a one-part
// name has none.
TEST_F(ArmyNames, EmptySecondPartLeavesTheBlank) {
    TNameParts parts;
    parts.setPart(3, 0, "Северный");
    parts.setCount(3, 1);
    parts.setPart(4, 0, "Северная");
    parts.setCount(4, 1);
    parts.setPart(5, 0, "Северное");
    parts.setCount(5, 1);
    TNameParts loaded = reload(parts);
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i)
        names.insert(MakeArmyName(loaded, random));
    EXPECT_TRUE(names.count("Северный "));
    EXPECT_TRUE(names.count("Северное"));
}

TEST_F(ArmyNames, FileOfZerosFallsBackInsteadOfHanging) {
    writeBytes("rnames.dat", Bytes(NamePartsFileSize, 0));
    TNameParts parts;
    ASSERT_TRUE(parts.LoadNameParts(file("rnames.dat")).ok());
    // A book of zeros counts as loaded, so the fallback has to come from its zero counts and not
    // from Loaded().
    ASSERT_TRUE(parts.Loaded());
    EXPECT_TRUE(test::isUnitForm(MakeArmyName(parts, random)));
}

TEST_F(ArmyNames, CountsAboveTheGroupSizeStayInTheGroup) {
    TNameParts parts;
    for (int i = 0; i < NamePartsPerGroup; ++i)
        parts.setPart(0, i, "свой");
    parts.setPart(1, 0, "чужой");
    // 60000 still fits the 16-bit count, so it is the loader that brings it down to
    // NamePartsPerGroup. Without that, Pick could run on into group 1 and return its "чужой".
    parts.setCount(0, 60000);
    TNameParts loaded = reload(parts);
    EXPECT_EQ(loaded.Count(0), NamePartsPerGroup);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(loaded.Pick(0, random), "свой");
}

TEST_F(ArmyNames, ShortFileIsRefusedAndTheBookKept) {
    TNameParts parts = loadedParts(3);
    writeBytes("short.dat", Bytes(NamePartsFileSize - 1, 0));
    Status loaded = parts.LoadNameParts(file("short.dat"));
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.message(),
              "Файл \"" + file("short.dat").string() + "\": файл обрезан: 15611 байт вместо 15612");
    EXPECT_TRUE(parts.Loaded());
    EXPECT_EQ(parts.Part(2, 1), "g2n1");
}

TEST_F(ArmyNames, PercentChance) {
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(PercentChance(100, random));
    for (int n : {0, -1, 101})
        EXPECT_FALSE(PercentChance(n, random)) << n;
    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += PercentChance(1, random);
    // One percent of 10000 draws is about 100 hits; the bounds accept 51 to 159.
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, 160);
}

} // namespace
} // namespace terravik
