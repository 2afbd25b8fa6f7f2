#include "cli/CliFixture.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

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

// A named pipe in place of the configured scenario's map once kept the editor waiting for a
// writer before its window came up. It now refuses to start, saying why, at once; only
// ctest's timeout would catch a hang.
TEST(EditorStart, RefusesAPipeInPlaceOfTheScenariosMapInsteadOfWaiting) {
    TempFolder data;
    TempFolder home;
    std::filesystem::copy(DataFolder, data.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.file("Scenario/islands.map"));
    ASSERT_EQ(::mkfifo(data.file("Scenario/islands.map").c_str(), 0644), 0);
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    pid_t editor = ::fork();
    if (editor == 0) {
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
        ::execl(TERRAVIK_EDITOR_PROGRAM, TERRAVIK_EDITOR_PROGRAM, data.path().c_str(), nullptr);
        ::_exit(127);
    }
    ::close(output[1]);
    // The refusal is said on standard error as its box comes up; the box would wait for a
    // user, so the editor is stopped once the line is read.
    std::string said;
    char buffer[4096];
    while (said.find("islands.map") == std::string::npos || said.back() != '\n') {
        ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, std::size_t(n));
    }
    ::kill(editor, SIGKILL);
    ::waitpid(editor, nullptr, 0);
    ::close(output[0]);
    EXPECT_NE(said.find("islands.map"), std::string::npos) << said;
    EXPECT_NE(said.find("это именованный канал, а не файл"), std::string::npos) << said;
}

} // namespace
} // namespace terravik::test
