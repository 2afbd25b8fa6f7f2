/*
 * Checks the reading, comparing and writing of colours held as signed 32-bit integers. Unreadable
 * text gives 0, which is also black, so a caller cannot tell the two apart by the result.
 */
#include "core/editing/ColourValue.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(ParseColour, ReadsHexadecimalWithOrWithoutItsDollarAndGivesZeroOtherwise) {
    struct Case {
        const char* text;
        ColourValue colour;
    };
    // Leading spaces are skipped but a trailing one spoils the text. Eight digits may fill all 32
    // bits, so FFFFFFFF reads as -1, and a ninth digit gives 0.
    for (Case c : {Case{"FF", 255},
                   {"$FF", 255},
                   {"0000ff00", 0xFF00},
                   {"$0000FF00", 0xFF00},
                   {"00FF8040", 0xFF8040},
                   {"  $10", 16},
                   {"FFFFFFFF", -1},
                   {"Edit1", 0},
                   {"", 0},
                   {"$", 0},
                   {"F$F", 0},
                   {"FF ", 0},
                   {"-1", 0},
                   {"100000000", 0}}) {
        EXPECT_EQ(ParseColour(c.text), c.colour) << '"' << c.text << '"';
    }
}

// The tolerance is inclusive: 80 is exactly 20 from 100 and still near. INT32_MAX minus INT32_MIN
// would wrap to -1 in 32 bits and seem near, so the difference needs a wider type.
TEST(ColourNear, ComparesWholeIntegersWithinTheTolerance) {
    EXPECT_TRUE(ColourNear(80, 100, 20));
    EXPECT_TRUE(ColourNear(120, 100, 20));
    EXPECT_FALSE(ColourNear(79, 100, 20));
    EXPECT_FALSE(ColourNear(121, 100, 20));
    EXPECT_TRUE(ColourNear(100, 100, 0));
    EXPECT_FALSE(ColourNear(101, 100, 0));
    // No wrap-around at the ends of the range.
    EXPECT_FALSE(ColourNear(INT32_MAX, INT32_MIN, 20));
    EXPECT_TRUE(ColourNear(INT32_MIN, INT32_MIN + 5, 20));
}

TEST(ColourHex, PadsToTheDigitsAndReadsBackToTheSameColour) {
    EXPECT_EQ(colourHex(0xFF8040, 8), "00FF8040");
    EXPECT_EQ(colourHex(0xFF8040, 6), "FF8040");
    EXPECT_EQ(colourHex(0, 6), "000000");
    // Red is the lowest byte: 3 * 65536 + 2 * 256 + 1 = 0x030201.
    EXPECT_EQ(colourHex(colourValue(1, 2, 3), 6), "030201"); // blue, green, red
    for (ColourValue c : {0, 0x00ABCDEF, 0x00FFFFFF, 17})
        EXPECT_EQ(ParseColour(colourHex(c, 6)), c);
}

} // namespace
} // namespace terravik
