#include "cli/CliFixture.h"

namespace terravik::test {
namespace {

// The editor answers --help and --version before Qt starts: run with no display at all, it
// would fail the moment it tried to open a window.
CliRun runEditorWithoutDisplay(const TempFolder& folder, const std::string& argument) {
    std::string command = "cd " + quoted(folder.path().string()) +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " +
                          quoted(TERRAVIK_EDITOR_PROGRAM) + " " + quoted(argument) +
                          " >.out 2>.err";
    CliRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = folder.read(".out");
    run.err = folder.read(".err");
    return run;
}

TEST(EditorArguments, HelpAndVersionPrintToStandardOutputWithoutAWindow) {
    TempFolder folder;
    CliRun help = runEditorWithoutDisplay(folder, "--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Использование: terravik [ПАПКА]", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    CliRun version = runEditorWithoutDisplay(folder, "--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "Terravik 1.1\n");
}

} // namespace
} // namespace terravik::test
