/*
 * Checks which request the editor's arguments make and how its usage and version texts read.
 */
#include "core/app/EditorCommandLine.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(EditorCommandLine, HelpAndVersionAreAnsweredAnyWhereAndAFolderStarts) {
    struct Case {
        std::vector<std::string> arguments;
        EditorRequest request;
    };
    // Neither option depends on its place, and help wins over version even when it comes second.
    const Case cases[] = {
        {{}, EditorRequest::Start},
        {{"build/data"}, EditorRequest::Start},
        {{"--help"}, EditorRequest::Help},
        {{"-h"}, EditorRequest::Help},
        {{"build/data", "--help"}, EditorRequest::Help},
        {{"--version"}, EditorRequest::Version},
        {{"--version", "--help"}, EditorRequest::Help},
        {{"--helpme"}, EditorRequest::Start}, // a folder's name, left to the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorRequest(c.arguments), c.request) << ::testing::PrintToString(c.arguments);
}

TEST(EditorCommandLine, TheUsageNamesTheOptionalDataFolderAndTheVersionTheProgram) {
    // Searching backwards from position 0 can match only at the very start, so more text may
    // follow this line.
    EXPECT_EQ(editorUsage().rfind("Использование: terravik [ПАПКА]\n", 0), 0u);
    EXPECT_EQ(editorVersionLine(), "Terravik 1.1\n");
}

} // namespace
} // namespace terravik
