#include "cli/CliFixture.h"
#include "core/session/EditorCommandLine.h"

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik::test {
namespace {

// The editor run as a program with `environment` in front of it. A hang, which a window that
// opened would be, ends as status 124 instead of holding the suite.
CliRun runEditor(const TempFolder& folder, const std::string& environment,
                 const std::vector<std::string>& arguments) {
    std::string command = "cd " + quoted(folder.path().string()) + " && env -u DISPLAY " +
                          "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " timeout 60 " +
                          quoted(TERRAVIK_EDITOR_PROGRAM);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    CliRun run;
    int raw = std::system((command + " >.out 2>.err").c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = folder.read(".out");
    run.err = folder.read(".err");
    return run;
}

// The editor answers --help and --version before Qt starts: run with no display at all, it
// would fail the moment it tried to open a window.
TEST(EditorArguments, HelpAndVersionPrintToStandardOutputWithoutAWindow) {
    TempFolder folder;
    CliRun help = runEditor(folder, "QT_QPA_PLATFORM=xcb", {"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Использование: terravik [ПАПКА | СЦЕНАРИЙ.scn]", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    CliRun version = runEditor(folder, "QT_QPA_PLATFORM=xcb", {"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string("Terravik ") + EditorVersion + "\n");
}

// Wrong arguments and a missing display end the same way: status 2, one line on standard
// error, nothing on standard output and no window, which offscreen would have shown.
TEST(EditorArguments, ABadStartSaysWhyInOneLineWithoutAWindow) {
    struct Case {
        const char* environment;
        std::vector<std::string> arguments;
        const char* says;
    };
    const Case cases[] = {
        {"QT_QPA_PLATFORM=offscreen", {"--bogus"}, "неизвестный параметр \"--bogus\""},
        {"QT_QPA_PLATFORM=offscreen", {"a", "b"}, "лишний аргумент \"b\""},
        {"QT_QPA_PLATFORM=offscreen", {"gone.scn"}, "\"gone.scn\": нет такой папки или файла"},
        {"", {}, "нет дисплея"},
        {"DISPLAY= WAYLAND_DISPLAY=", {}, "нет дисплея"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=:97", {}, "не удалось подключиться к дисплею \":97\""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        CliRun run = runEditor(folder, c.environment, c.arguments);
        std::string label = std::string(c.environment) + " " + testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, 2) << label << "\n" << run.err;
        EXPECT_EQ(run.out, "") << label;
        EXPECT_EQ(run.err.rfind("terravik: ", 0), 0u) << label << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << label << "\n" << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << label << "\n" << run.err;
    }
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
