/*
 * Asks the application icon for square pictures from 16 to 256 pixels and checks that a 48-pixel
 * request yields that size.
 */
#include "ui/AppIcon.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(AppIcon, HoldsEverySizeTheDesktopAsksFor) {
    QIcon icon = terravikIcon();
    QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

} // namespace
} // namespace terravik
