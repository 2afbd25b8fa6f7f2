#include "CliFixture.h"
#include "core/text/HelpText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terravik::test {
namespace {

// Runs the tool with standard output on `fd` and standard error in a file; no shell, so that
// the descriptor is the one given and SIGPIPE keeps the disposition this process has.
CliRun runWithOutput(const TempFolder& folder, std::vector<std::string> args, int fd) {
    args.push_back("--data");
    args.push_back(DataFolder.string());
    std::vector<char*> argv{const_cast<char*>(CliProgram.c_str())};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string err = folder.file(".err").string();
    pid_t child = fork();
    if (child == 0) {
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(folder.path().c_str()) != 0 || dup2(fd, STDOUT_FILENO) < 0 ||
            dup2(errFd, STDERR_FILENO) < 0)
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.err = folder.read(".err");
    return run;
}

// Output that never arrives is a failure like a file that cannot be written: status 2 and one
// line, whether the disk is full, the reader has closed its pipe or the target is read-only.
TEST(CliEdges, AFailedWriteIsStatusTwoAndOneLine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* output; // "full", "closed pipe" or a file name
        const char* says;
    };
    const Case cases[] = {
        {"info to a full disk", {"info", "s.scn", "--cities"}, "full", "нет места"},
        {"check to a full disk", {"check", "s.scn", "--json"}, "full", "нет места"},
        {"help to a full disk", {"--help"}, "full", "нет места"},
        {"a picture to a full disk",
         {"export-png", "s.scn", "-", "--preview"},
         "full",
         "нет места"},
        {"info into a closed pipe", {"info", "s.scn", "--armies"}, "closed pipe", "канала"},
        {"a thumbnail into a closed pipe", {"thumbnail", "s.scn", "-"}, "closed pipe", "канала"},
        {"a picture into a closed pipe", {"export-png", "s.scn", "-"}, "closed pipe", "канала"},
        {"a read-only picture", {"thumbnail", "s.scn", "ro.png", "--force"}, "", "ro.png"},
        {"the full disk by its name", {"thumbnail", "s.scn", "/dev/full"}, "", "нет места"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ScenarioFixture().write(folder);
        folder.write("ro.png", "mine");
        std::filesystem::permissions(folder.file("ro.png"), std::filesystem::perms::owner_read);
        CliRun run;
        if (std::string(c.output) == "closed pipe") {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            close(ends[0]);
            run = runWithOutput(folder, c.args, ends[1]);
            close(ends[1]);
        } else {
            int fd = ::open(std::string(c.output) == "full" ? "/dev/full" : "/dev/null", O_WRONLY);
            run = runWithOutput(folder, c.args, fd);
            close(fd);
        }
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(folder.read("ro.png"), "mine");
    }
}

// Every command takes --data; one that names no folder is refused before anything is read or
// written, so that no command runs on without the data it was pointed at.
TEST(CliEdges, AMissingDataFolderIsAnErrorForEveryCommand) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    const std::vector<std::vector<std::string>> commands = {
        {"info", "s.scn"},
        {"check", "s.scn"},
        {"save-as", "s.scn", "t.scn"},
        {"render", "s.scn"},
        {"diversify", "s.scn"},
        {"export-png", "s.scn", "t.png", "--preview"},
        {"thumbnail", "s.scn", "t.png"},
        {"import", "s.map", "t.scn", "--water", "0000FF", "--mountains", "808080", "--rivers",
         "00FFFF", "--deserts", "FFFF00", "--forests", "008000"},
        {"new", "t.scn", "--size", "4x4"},
        {"generate", "t.scn", "--size", "20x20"},
    };
    std::vector<std::string> before = filesIn(folder);
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(args.front());
        args.push_back("--data=gone");
        CliRun run = runCli(folder, args, false);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "terravik-cli: папка данных \"gone\" не найдена (параметр --data)\n");
        EXPECT_EQ(filesIn(folder), before);
    }
}

TEST(CliEdges, EveryHelpLineFitsEightyColumns) {
    TempFolder folder;
    std::vector<std::vector<std::string>> helps = {{"--help"}};
    for (const char* command : {"info", "check", "save-as", "render", "diversify", "export-png",
                                "thumbnail", "import", "new", "generate"})
        helps.push_back({command, "--help"});
    for (const auto& args : helps) {
        CliRun run = runCli(folder, args);
        ASSERT_EQ(run.status, 0) << args.front();
        std::size_t start = 0;
        for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos;
             start = end + 1) {
            std::string line = run.out.substr(start, end - start);
            EXPECT_LE(textColumns(line), HelpColumns) << args.front() << ": " << line;
        }
    }
}

} // namespace
} // namespace terravik::test
