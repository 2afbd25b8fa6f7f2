#include "core/editing/MapGenerator.h"

#include "core/map/CellCodes.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace terravik {
namespace {

// A generated map is painted with the brush's plain codes only, rivers run on dry land, the
// border stays sea, and a seed repeats its map.
TEST(MapGenerator, PaintsPlainCodesRepeatably) {
    for (PreviewSize size : {PreviewSize{40, 30}, PreviewSize{402, 340}}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        auto first = std::make_unique<TMapGrid>(), second = std::make_unique<TMapGrid>();
        RandomSource random;
        random.seed(5);
        GenerateMap(*first, size, random);
        random.seed(5);
        GenerateMap(*second, size, random);
        EXPECT_EQ(first->Base, second->Base);
        EXPECT_EQ(first->Overlay, second->Overlay);
        ASSERT_EQ(first->X, size.width);
        ASSERT_EQ(first->Y, size.height);
        std::set<int> seen;
        for (int x = 1; x <= size.width; ++x)
            for (int y = 1; y <= size.height; ++y) {
                int b = first->GetBase(x, y), o = first->GetOverlay(x, y);
                seen.insert(b);
                EXPECT_TRUE(b == 0 || b == 1 || b == 46 || b == 68 || b == 85 || b == 104) << b;
                EXPECT_TRUE(o == 0 || (o == codes::River && b != codes::Water));
                if (x == 1 || y == 1 || x == size.width || y == size.height) {
                    EXPECT_EQ(b, codes::Water);
                }
            }
        EXPECT_GE(seen.size(), 5u);
    }
}

} // namespace
} // namespace terravik
