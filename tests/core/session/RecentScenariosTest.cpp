/*
 * Checks that the list of recent scenarios drops repeats and empty paths, stays within its limit
 * and puts the latest first.
 */
#include "core/session/RecentScenarios.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(RecentScenarios, KeepsTheLastTenEachOnceLatestFirst) {
    RecentScenarios recent({"a", "b", "a", "", "c"});
    EXPECT_EQ(recent.paths(), (std::vector<std::string>{"a", "b", "c"}));
    // Twelve additions push out a, b, c, s0 and s1, leaving s11 down to s2.
    for (int i = 0; i < 12; ++i)
        recent.add("s" + std::to_string(i));
    ASSERT_EQ(recent.paths().size(), RecentScenarioCount);
    EXPECT_EQ(recent.paths().front(), "s11");
    EXPECT_EQ(recent.paths().back(), "s2");
    recent.add("s5");
    EXPECT_EQ(recent.paths().front(), "s5");
    EXPECT_EQ(recent.paths().size(), RecentScenarioCount);
}

} // namespace
} // namespace terravik
