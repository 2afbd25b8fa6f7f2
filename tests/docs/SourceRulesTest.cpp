#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace terravik::test {
namespace {

const std::filesystem::path SourceFolder = TERRAVIK_SOURCE_DIR;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The C++ files of the folders that hold code, relative to the source folder.
std::vector<std::filesystem::path> codeFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"src", "tests", "bench", "fuzz", "tools"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(SourceFolder / folder)) {
            std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(std::filesystem::relative(entry.path(), SourceFolder));
        }
    return files;
}

// A change of the document that escapes its step escapes undo: steps are begun and committed
// by the actions alone, so that every caller gets them right by calling an action.
TEST(SourceRules, OnlyTheActionsBeginAndCommitSteps) {
    const std::string self = "tests/docs/SourceRulesTest.cpp";
    const std::vector<std::string> stepWords = {"StepScope", std::string("begin(") + "StepKind"};
    for (const std::filesystem::path& file : codeFiles()) {
        std::string name = file.generic_string();
        if (name.starts_with("src/core/actions/") || name.starts_with("src/core/history/") ||
            name == self)
            continue;
        std::string text = contents(SourceFolder / file);
        for (const std::string& word : stepWords)
            EXPECT_EQ(text.find(word), std::string::npos)
                << name << " uses " << word << ": call an action of src/core/actions instead";
    }
}

// Every name in backticks in the glossary of docs/architecture.md, with the ranges it writes
// out ("`N1` … `N18`") filled in.
std::set<std::string> glossaryNames() {
    std::string text = contents(SourceFolder / "docs/architecture.md");
    std::size_t start = text.find("## Glossary of the form names");
    EXPECT_NE(start, std::string::npos) << "docs/architecture.md has no glossary";
    text = text.substr(start == std::string::npos ? 0 : start);
    std::set<std::string> names;
    const std::regex quoted("`([A-Za-z_][A-Za-z0-9_]*)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    const std::regex range("`([A-Za-z_]+)([0-9]+)` … `([A-Za-z_]+)([0-9]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), range);
         it != std::sregex_iterator(); ++it)
        if ((*it)[1] == (*it)[3])
            for (int n = std::stoi((*it)[2]); n <= std::stoi((*it)[4]); ++n)
                names.insert((*it)[1].str() + std::to_string(n));
    return names;
}

// The form names src/ui uses, each with the file it was found in: its controls (members of a
// widget's type, and objectNames) and the handlers named after a control's event.
std::vector<std::pair<std::string, std::string>> formNamesOfTheUi() {
    const std::regex control(
        R"(^\s+(?:Q\w+|CanvasWidget|PictureArea|T\w+)\*\s+(\w+)\s*=\s*nullptr;)");
    const std::regex objectName(R"re(setObjectName\("(\w+)"\)|\{\s*\w+,\s*"(\w+)"\s*\})re");
    const std::regex handler(
        R"(\b(\w+(?:Click|MouseDown|MouseMove|MouseUp|KeyDown|KeyPress|Change|Scroll|Activate|Deactivate|Create|Show|Close|Paint))\s*\()");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder / "src/ui")) {
        std::string name = "src/ui/" + entry.path().filename().string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (entry.path().extension() == ".h") {
                if (std::regex_search(line, match, control))
                    found.emplace_back(match[1], name);
                for (auto it = std::sregex_iterator(line.begin(), line.end(), handler);
                     it != std::sregex_iterator(); ++it)
                    found.emplace_back((*it)[1], name);
            }
            for (auto it = std::sregex_iterator(line.begin(), line.end(), objectName);
                 it != std::sregex_iterator(); ++it)
                found.emplace_back((*it)[1].matched ? (*it)[1] : (*it)[2], name);
        }
    }
    return found;
}

// The form names live on at the Qt boundary so that a widget can be traced to its form; the
// glossary is where a reader finds what each one is.
TEST(SourceRules, EveryFormNameOfTheUiHasAGlossaryRow) {
    const std::set<std::string> glossary = glossaryNames();
    const auto names = formNamesOfTheUi();
    ASSERT_GT(names.size(), 100u) << "the patterns no longer find the ui's form names";
    for (const auto& [name, file] : names)
        EXPECT_TRUE(glossary.contains(name))
            << name << " (" << file << ") has no row in the glossary of docs/architecture.md";
}

} // namespace
} // namespace terravik::test
