/*
 * Checks that the tile sheets of a data folder are cut into image lists with the right counts,
 * pixels and transparency, and that bad sheets are refused by name. The fixture writes a full set
 * of test sheets into a temporary folder and points the session at it; a test then spoils or
 * renames sheets before calling loadImageLists. Expected colours come from tileColour, which gives
 * the colour for a sheet and a tile number. The last test reads single bitmaps without a session.
 */
#include "render/ImageLists.h"

#include "render/PictureFile.h"
#include "support/TempFolder.h"
#include "support/TestSheets.h"

#include <gtest/gtest.h>
#include <memory>

namespace terravik {
namespace {

// GoogleTest builds a new fixture for each test, so sheets deleted or overwritten in one are whole
// again in the next.
class ImageListsTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::unique_ptr<Session> session = std::make_unique<Session>();

    void SetUp() override {
        test::writeTestSheets(folder.path());
        session->HomeDir = folder.path();
    }
};

TEST_F(ImageListsTest, CutsEverySheetOnItsGrid) {
    auto lists = loadImageLists(*session);
    ASSERT_TRUE(lists.ok()) << lists.message();
    EXPECT_EQ(lists->il1.count(), 180);
    EXPECT_EQ(lists->UnitImage.count(), 22);
    EXPECT_EQ(lists->fl.count(), 11);
    EXPECT_EQ(lists->Rl.count(), 160);
    // The last tile of a sheet is the telling one: an error in the tile size adds up from tile to
    // tile and is largest there.
    EXPECT_EQ(lists->il1.image(179).pixel(28, 28), test::tileColour(test::TerrainSheet, 179));
    EXPECT_EQ(lists->il1.image(21).pixel(0, 0), test::tileColour(test::TerrainSheet, 21));
    EXPECT_EQ(lists->fl.image(10).pixel(8, 6), test::tileColour(test::FlagSheet, 10));
    EXPECT_EQ(lists->Rl.image(159).pixel(12, 12), test::tileColour(test::RoadSheet, 159));
}

TEST_F(ImageListsTest, RiversAndRoadsAreTransparentWhereWhiteButTheCityTileIsOpaque) {
    auto lists = loadImageLists(*session);
    ASSERT_TRUE(lists.ok());
    EXPECT_EQ(qAlpha(lists->il1.image(110).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(lists->il1.image(158).pixel(0, 0)), 0);
    // Tile 110 is read at its corner and near its middle, so transparency has to go by pixel and
    // not by tile.
    EXPECT_EQ(qAlpha(lists->il1.image(110).pixel(12, 12)), 255);
    EXPECT_EQ(qAlpha(lists->il1.image(103).pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(lists->Rl.image(1).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(lists->UnitImage.image(0).pixel(0, 0)), 0);
}

TEST_F(ImageListsTest, UnitBackgroundsAreCopiesOfLandAndWater) {
    auto lists = loadImageLists(*session);
    ASSERT_TRUE(lists.ok());
    EXPECT_EQ(lists->UnitImage.image(LandBackgroundImage).pixel(3, 3),
              test::tileColour(test::TerrainSheet, 1));
    EXPECT_EQ(lists->UnitImage.image(WaterBackgroundImage).pixel(3, 3),
              test::tileColour(test::TerrainSheet, 0));
}

TEST_F(ImageListsTest, AMissingOrTooSmallSheetIsRefusedByName) {
    std::filesystem::remove(folder.file("flags.bmp"));
    auto missing = loadImageLists(*session);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("flags.bmp"), std::string::npos);

    // Puts flags.bmp back, so that the next refusal can only be about Roads.bmp.
    test::writeTestSheets(folder.path());
    // Road tiles are at least 13 pixels a side, as pixel (12, 12) is read above; 100 × 100 then
    // holds at most 7 × 7 = 49 of the 160.
    QImage(100, 100, QImage::Format_RGB32)
        .save(QString::fromStdString(folder.file("Roads.bmp").string()), "BMP");
    auto small = loadImageLists(*session);
    ASSERT_FALSE(small.ok());
    EXPECT_NE(small.message().find("Roads.bmp"), std::string::npos);
    EXPECT_NE(small.message().find("меньше"), std::string::npos) << small.message();

    // The sheets are decoded at once; of several bad ones the first of the start-up order is
    // named, whichever is found bad first.
    std::filesystem::remove(folder.file("flags.bmp"));
    // Three sheets are bad by now: flags.bmp is gone, Roads.bmp is still too small and terrain.bmp
    // ends after its first two bytes.
    folder.write("terrain.bmp", "BM");
    auto several = loadImageLists(*session);
    ASSERT_FALSE(several.ok());
    EXPECT_NE(several.message().find("terrain.bmp"), std::string::npos) << several.message();
}

TEST_F(ImageListsTest, FindsSheetsWhateverTheCaseOfTheirNames) {
    // Where file names are case-sensitive, no file of the usual name is left, so the sheet is
    // found only by ignoring case.
    std::filesystem::rename(folder.file("terrain.bmp"), folder.file("TERRAIN.BMP"));
    EXPECT_TRUE(loadImageLists(*session).ok());
}

TEST(PictureFile, RefusesABitmapShorterThanItsHeaderClaims) {
    test::TempFolder folder;
    QImage(64, 64, QImage::Format_RGB32)
        .save(QString::fromStdString(folder.file("a.bmp").string()), "BMP");
    std::string bytes = folder.read("a.bmp");
    // The first half keeps the header whole, so the size it claims stays believable and only
    // pixels are lacking.
    folder.write("cut.bmp", bytes.substr(0, bytes.size() / 2));
    auto cut = readBitmapFile(folder.file("cut.bmp"));
    ASSERT_FALSE(cut.ok());
    EXPECT_NE(cut.message().find("cut.bmp"), std::string::npos);
    folder.write("text.bmp", "not a picture at all");
    EXPECT_FALSE(readBitmapFile(folder.file("text.bmp")).ok());
    // The uncut original must still read, so the refusal above comes from the cut.
    EXPECT_TRUE(readBitmapFile(folder.file("a.bmp")).ok());
}

} // namespace
} // namespace terravik
