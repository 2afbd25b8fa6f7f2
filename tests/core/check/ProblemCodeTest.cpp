#include "core/check/ProblemCode.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace terravik {
namespace {

// The codes are read by scripts and by the editor: each kind has its own, and the table
// that gives them is in step with the enum it is indexed by.
TEST(ProblemCode, EveryKindHasItsOwnCode) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < problemCodeNames().size(); ++i) {
        const ProblemCodeName& entry = problemCodeNames()[i];
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(std::size_t(entry.code), i);
        EXPECT_EQ(problemCodeName(entry.code), entry.name);
        EXPECT_TRUE(seen.insert(entry.name).second);
        EXPECT_EQ(entry.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"),
                  std::string_view::npos);
    }
    EXPECT_EQ(problemCodeNames().size(), std::size_t(ProblemCode::CrowdedCell) + 1);
}

} // namespace
} // namespace terravik
