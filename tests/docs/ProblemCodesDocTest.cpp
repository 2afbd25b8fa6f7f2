#include "core/check/ProblemCode.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace terravik {
namespace {

// The codes of the table under "### Problem codes", in the order the page gives them.
std::vector<std::string> documentedCodes(const std::filesystem::path& page) {
    std::ifstream in(page);
    std::vector<std::string> codes;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#"))
            inSection = line == "### Problem codes";
        else if (inSection && line.starts_with("| `"))
            codes.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    return codes;
}

// Scripts read the codes from the command-line tool's page: it lists every code the check
// gives, and no other.
TEST(ProblemCodesDoc, TheToolsPageListsEveryCode) {
    std::vector<std::string> expected;
    for (const ProblemCodeName& code : problemCodeNames())
        expected.emplace_back(code.name);
    EXPECT_EQ(documentedCodes(std::filesystem::path(TERRAVIK_SOURCE_DIR) / "docs/cli.md"),
              expected);
}

} // namespace
} // namespace terravik
