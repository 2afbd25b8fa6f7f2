/*
 * Scans each installed page as plain text with regular expressions, collecting link targets,
 * anchors and picture sources, and looks each one up on disk. Links resolve against the pages
 * folder, pictures against docs in the source tree.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path PagesDir = TERRAVIK_DOC_PAGES_DIR;

std::string readPage(const fs::path& page) {
    std::ifstream in(page, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns what the first group of the pattern caught, so a pattern needs one; repeats collapse in
// the set.
std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert((*match)[1]);
    return found;
}

// The installed pages of the user's documents: every link between them lands on a heading
// that is there, and every picture they show is installed with them.
TEST(DocumentPages, EveryLinkAndPictureOfTheInstalledPagesIsThere) {
    const std::regex anchor(R"re(<a name="([^"]+)")re");
    // Excluding the colon leaves out addresses with a scheme, which are not links between pages.
    const std::regex link(R"re(href="([^":]*)")re");
    const std::regex picture(R"re(<img src="([^"]+)")re");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(PagesDir)) {
        const std::string text = readPage(entry.path());
        ++pages;
        for (const std::string& target : matches(text, link)) {
            // "#x" means the page itself, "cli.html#x" gives cli.html and then x, and without a
            // hash the substr call takes the whole target.
            std::size_t hash = target.find('#');
            fs::path file = hash == 0 ? entry.path() : PagesDir / target.substr(0, hash);
            ASSERT_TRUE(fs::exists(file)) << entry.path().filename() << ": " << target;
            if (hash != std::string::npos)
                EXPECT_TRUE(matches(readPage(file), anchor).contains(target.substr(hash + 1)))
                    << entry.path().filename() << ": " << target;
        }
        for (const std::string& source : matches(text, picture))
            EXPECT_TRUE(fs::exists(fs::path(TERRAVIK_SOURCE_DIR) / "docs" / source))
                << entry.path().filename() << ": " << source;
    }
    EXPECT_EQ(pages, 4);
}

} // namespace
