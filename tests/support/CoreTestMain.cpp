/*
 * Runs the GoogleTest tests, calling failTestsOnStrayChanges before the first one.
 */
#include "support/StrayChanges.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    terravik::test::failTestsOnStrayChanges();
    return RUN_ALL_TESTS();
}
