// The composer against the literal one of tests/support: random maps, crowded and malformed
// tables, views at every edge, pixel for pixel.

#include "core/map/CellCodes.h"
#include "render/ViewComposer.h"
#include "support/ReferenceCompose.h"
#include "support/TempFolder.h"
#include "support/TestSheets.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace terravik {
namespace {

// Pictures whose see-through pixels are scattered, runs of every length, drawn at places
// that clip them on every side and at places inside the target. The sizes are an odd one and
// the flags' and tiles' sizes, which are drawn a row at a time when they fit, four pixels a
// move and, where the processor has AVX2, eight.
TEST(ImageListDifferential, MaskedAndOpaquePicturesDrawAsPixelByPixel) {
    std::mt19937 random(7);
    std::vector<bool> wideMoves{false};
    if (ImageList::processorHasWideMoves())
        wideMoves.push_back(true);
    for (bool wide : wideMoves)
        for (QSize size : {QSize(7, 5), QSize(9, 7), QSize(29, 29)}) {
            const int width = size.width(), height = size.height();
            ImageList list(width, height);
            for (int n = 0; n < 12; ++n) {
                QImage picture(width, height, QImage::Format_RGB32);
                int whiteShare = n == 1 ? 100 : int(random() % 101);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        picture.setPixel(x, y,
                                         int(random() % 100) < whiteShare
                                             ? qRgb(255, 255, 255)
                                             : qRgb(int(random() % 250), n, 9));
                if (n % 4 == 0)
                    list.addOpaque(picture);
                else
                    list.addMasked(picture);
            }
            list.useWideMoves(wide);
            ASSERT_EQ(list.usesWideMoves(), wide);
            for (int trial = 0; trial < 400; ++trial) {
                QImage fast(width + 4, height + 4, QImage::Format_RGB32);
                QImage literal(width + 4, height + 4, QImage::Format_RGB32);
                fast.fill(qRgb(1, 2, 3));
                literal.fill(qRgb(1, 2, 3));
                int index = int(random() % 14) - 1; // -1 and 12 have no picture
                int x = int(random() % (2 * width + 6)) - width - 1;
                int y = int(random() % (2 * height + 6)) - height - 1;
                if (trial % 2 == 0) { // wholly inside
                    x = int(random() % 5);
                    y = int(random() % 5);
                }
                list.draw(fast, index, x, y);
                reference::drawPicture(list, literal, index, x, y);
                ASSERT_EQ(fast, literal)
                    << (wide ? "eight" : "four") << " pixels a move, " << width << " × " << height
                    << ", picture " << index << " at " << x << ", " << y;
            }
        }
}

class ComposerDifferential : public ::testing::Test {
protected:
    std::unique_ptr<Session> session = std::make_unique<Session>();
    ImageLists lists;
    std::mt19937 random{11};

    void SetUp() override {
        test::TempFolder folder;
        test::writeTestSheets(folder.path());
        session->HomeDir = folder.path();
        lists = *loadImageLists(*session);
        session->View.applyLayout(layoutFor(DisplayMode::Mode800x600));
    }
    int below(int n) { return int(random() % unsigned(n)); }

    // Cells of every kind near (cx, cy): valid codes, codes without a tile, cities with and
    // without a record, rivers and roads; armies and cities crowded several to a cell, with
    // repeated ids, id 0 and places outside the room.
    void scatter(int cx, int cy) {
        TMapGrid& map = session->Map;
        map.NewMap(GridColumns, GridRows, codes::Land, {GridColumns, GridRows});
        auto near = [&](int centre) { return centre + below(24) - 4; };
        for (int n = 0; n < 500; ++n) {
            int x = near(cx), y = near(cy);
            if (!TMapGrid::inRoom(x, y))
                continue;
            std::size_t cell = TMapGrid::cellIndex(x, y);
            map.Base[cell] = std::uint8_t(below(5) == 0 ? codes::City : below(256));
            map.Overlay[cell] = std::uint8_t(below(3) == 0 ? 110 + below(60) : 0);
            map.Road[cell] = std::uint8_t(below(3) == 0 ? below(200) : 0);
        }
        std::vector<TArmyRec> armies(std::size_t(below(MaxArmies)));
        for (TArmyRec& army : armies) {
            army.setId(below(40));
            army.setX(near(cx));
            army.setY(near(cy));
            army.setOwner(std::uint8_t(below(14)));
            army.setUnitType(std::uint8_t(below(25)));
        }
        session->Armies.assign(armies);
        std::vector<TCityRec> cities(std::size_t(below(MaxCities)));
        for (TCityRec& city : cities) {
            city.Id = below(30);
            city.X = near(cx);
            city.Y = near(cy);
            city.Owner = std::uint8_t(below(13));
        }
        session->Cities.assign(cities);
    }
};

TEST_F(ComposerDifferential, ViewsAndCellsMatchTheLiteralComposer) {
    const std::pair<int, int> corners[] = {
        {1, 1}, {-3, -2}, {GridColumns - 10, GridRows - 8}, {200, 150}, {GridColumns + 2, 5}};
    for (int trial = 0; trial < 30; ++trial) {
        auto [x0, y0] = corners[std::size_t(trial) % std::size(corners)];
        scatter(x0, y0);
        session->View.GridOn = trial % 3 != 0;
        QImage fast(29 * 19 + 40, 29 * 16 + 30, QImage::Format_RGB32);
        fast.fill(qRgb(5, 6, 7));
        QImage literal = fast.copy();
        QPoint origin(below(40) - 20, below(30) - 15); // some cells fall off the picture
        composeView(*session, lists, x0, y0, fast, origin);
        reference::composeView(*session, lists, x0, y0, literal, origin);
        ASSERT_EQ(fast, literal) << "trial " << trial;

        // The same view a band of cell rows at a time.
        QImage banded(fast.size(), QImage::Format_RGB32);
        banded.fill(qRgb(5, 6, 7));
        const int columns = session->View.ViewCols + 1, rows = session->View.ViewRows + 1;
        for (int top = 0, height = 0; top < rows; top += height) {
            height = std::min(rows - top, 1 + below(5));
            composeBlock(*session, lists, {x0, y0 + top, columns, height}, banded,
                         origin + QPoint(0, top * session->View.CellPx));
        }
        ASSERT_EQ(banded, literal) << "bands of trial " << trial;

        int x = x0 + below(19), y = y0 + below(16);
        composeCell(*session, lists, x, y, fast, QPoint(3, 4));
        reference::composeCell(*session, lists, x, y, literal, QPoint(3, 4));
        ASSERT_EQ(fast, literal) << "cell " << x << ", " << y << " of trial " << trial;
    }
}

} // namespace
} // namespace terravik
