/*
 * Checks what the editor makes of its command line before a window opens. The arguments are first
 * parsed into a request with a target or a refusal, and the target is then looked up on disk to
 * decide whether it is a folder to start in or a scenario to open. Separate checks cover the
 * reason given when no display is available and the texts for usage and version.
 */
#include "core/session/EditorCommandLine.h"

#include "core/text/HelpText.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>

namespace terravik {
namespace {

TEST(EditorCommandLine, HelpAndVersionAreAnsweredAnywhereAndOneOperandStarts) {
    struct Case {
        std::vector<std::string> arguments;
        EditorRequest request;
        std::string target;
    };
    // Help wins over any other argument, before or after it, even an unknown one. After "--" a
    // leading dash no longer marks an option, and a lone "-" is an operand. Options must match
    // whole, so --helpme is refused.
    const Case cases[] = {
        {{}, EditorRequest::Start, ""},
        {{"build/data"}, EditorRequest::Start, "build/data"},
        {{"--", "-odd.scn"}, EditorRequest::Start, "-odd.scn"},
        {{"-"}, EditorRequest::Start, "-"},
        {{"--help"}, EditorRequest::Help, ""},
        {{"-h"}, EditorRequest::Help, ""},
        {{"build/data", "--help"}, EditorRequest::Help, ""},
        {{"--bogus", "--help"}, EditorRequest::Help, ""},
        {{"--version"}, EditorRequest::Version, ""},
        {{"--version", "--help"}, EditorRequest::Help, ""},
        {{"--bogus"}, EditorRequest::Refuse, ""},
        {{"--helpme"}, EditorRequest::Refuse, ""},
        {{"-platform", "offscreen"}, EditorRequest::Refuse, ""},
        {{"a", "b"}, EditorRequest::Refuse, ""},
    };
    for (const Case& c : cases) {
        EditorArguments parsed = parseEditorArguments(c.arguments);
        EXPECT_EQ(parsed.request, c.request) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.target, c.target) << ::testing::PrintToString(c.arguments);
        // A refusal text is there exactly when the request is Refuse.
        EXPECT_EQ(parsed.refusal.empty(), c.request != EditorRequest::Refuse);
    }
    EXPECT_EQ(parseEditorArguments({"--bogus"}).refusal,
              "неизвестный параметр \"--bogus\" (см. terravik --help)");
}

class EditorStartTarget : public testing::TempFolderTest {};

TEST_F(EditorStartTarget, AFolderIsStartedInAFileOpenedAndAnythingElseRefused) {
    writeText("s.scn", "[Files]\r\n");
    std::filesystem::create_directories(file("data"));
    auto inFolder = editorStartFor(file("data").string());
    ASSERT_TRUE(inFolder.ok());
    EXPECT_EQ(inFolder->folder, file("data"));
    // One of the two is set at most, so the caller can tell from the empty one what to do.
    EXPECT_FALSE(inFolder->scenario);

    auto withScenario = editorStartFor(file("s.scn").string());
    ASSERT_TRUE(withScenario.ok());
    EXPECT_EQ(withScenario->scenario, file("s.scn"));
    EXPECT_FALSE(withScenario->folder);

    auto missing = editorStartFor(file("gone.scn").string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(),
              "\"" + file("gone.scn").string() + "\": нет такой папки или файла");
    EXPECT_FALSE(editorStartFor("/dev/null").ok()) << "a device is neither";
    // No operand gives an empty target, which is a normal start with neither a folder nor a
    // scenario.
    auto none = editorStartFor("");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->folder || none->scenario);
}

TEST(EditorCommandLine, AWindowNeedsAPlatformOrADisplay) {
    EXPECT_NE(missingDisplayReason(nullptr, nullptr, nullptr), "");
    // Empty values count as unset. Any one value that is not empty is enough for a window.
    EXPECT_NE(missingDisplayReason("", "", ""), "");
    EXPECT_EQ(missingDisplayReason("offscreen", nullptr, nullptr), "");
    EXPECT_EQ(missingDisplayReason(nullptr, ":0", nullptr), "");
    EXPECT_EQ(missingDisplayReason(nullptr, "", "wayland-0"), "");
}

TEST(EditorCommandLine, TheUsageFitsATerminalAndTheVersionNamesTheProgram) {
    std::string usage = editorUsage();
    EXPECT_EQ(usage.rfind("Использование: terravik [ПАПКА | СЦЕНАРИЙ.scn]\n", 0), 0u) << usage;
    std::size_t start = 0;
    // Each pass measures the text up to the next line feed, so the usage has to end with one for
    // its last line to be checked. Columns are counted rather than bytes, as a Cyrillic letter
    // takes two bytes in UTF-8.
    for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(textColumns(usage.substr(start, end - start)), HelpColumns)
            << usage.substr(start, end - start);
    EXPECT_EQ(editorVersionLine(), std::string("Terravik ") + EditorVersion + "\n");
}

} // namespace
} // namespace terravik
