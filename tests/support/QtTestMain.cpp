#include "support/StrayChanges.h"

#include <QApplication>
#include <gtest/gtest.h>

// Picture and widget tests run headless, whatever display the machine has.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    terravik::test::failTestsOnStrayChanges();
    return RUN_ALL_TESTS();
}
