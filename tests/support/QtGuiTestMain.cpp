#include <QGuiApplication>
#include <gtest/gtest.h>

// The picture tests need Qt GUI alone: images and painting, run headless whatever display the
// machine has.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
