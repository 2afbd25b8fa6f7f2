/*
 * Collects the picture names that the Markdown pages link to, runs the picture program once into a
 * scratch folder and expects a file there for each name. The guide must name at least one picture,
 * or the test would pass with nothing to look for.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace terravik::test {
namespace {

const std::filesystem::path PictureProgram = TERRAVIK_DOCPICTURES_PROGRAM;
const std::filesystem::path DataFolder = TERRAVIK_DOCS_DATA_DIR;
const std::filesystem::path SourceFolder = TERRAVIK_SOURCE_DIR;

// Wraps text in single quotes for the shell; a quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// The pictures of docs/images that a Markdown page shows: "](images/x.png)" from docs/,
// "](docs/images/x.png)" from the README.
std::set<std::string> picturesNamedBy(const std::filesystem::path& page) {
    std::ifstream in(page);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::set<std::string> names;
    for (std::string_view folder : {"](images/", "](docs/images/"})
        for (std::size_t at = text.find(folder); at != std::string::npos;
             at = text.find(folder, at + 1)) {
            // Without a closing bracket, end is npos and the name would run to the end of the
            // text; the check on end below drops it. Names with white space, such as a link with a
            // title, are dropped too.
            std::size_t start = at + folder.size(), end = text.find(')', start);
            std::string name = text.substr(start, end - start);
            if (end != std::string::npos && name.ends_with(".png") &&
                name.find_first_of(" \t\n") == std::string::npos)
                names.insert(name);
        }
    return names;
}

// The picture command makes every picture the guide, the tile catalogue and the README
// show, so that none of them is left behind when the windows change.
TEST(GuidePictures, TheCommandWritesEveryPictureTheDocsShow) {
    std::set<std::string> named = picturesNamedBy(SourceFolder / "docs/user-guide.md");
    ASSERT_FALSE(named.empty()) << "no picture link found in the guide";
    // A picture shown by several pages stays in the set once.
    for (const char* page : {"docs/tile-catalogue.md", "README.md"})
        named.merge(picturesNamedBy(SourceFolder / page));

    TempFolder out;
    std::string command = quoted(PictureProgram.string()) + " " + quoted(DataFolder.string()) +
                          " " + quoted(out.path().string()) + " >" +
                          quoted(out.file("run.log").string()) + " 2>&1";
    // The result is a wait status, not an exit code, hence the macros. Both output streams went to
    // run.log, which the failure message prints.
    int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out.read("run.log");
    for (const std::string& name : named)
        EXPECT_TRUE(std::filesystem::is_regular_file(out.file(name)))
            << name << " is shown by the docs but the picture command did not write it";
}

} // namespace
} // namespace terravik::test
