#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

} // namespace
} // namespace terravik::test
