#include "CliFixture.h"

#include <cstring>
#include <sys/stat.h>

namespace terravik::test {
namespace {

// The forms of an option line docs/cli.md allows: each makes the same new scenario as the plain
// form does.
TEST(CliOptionForms, EachSpellingMakesTheSameScenario) {
    struct Case {
        const char* form;
        std::vector<std::string> args;
        const char* descriptor; // the scenario it makes
    };
    const Case cases[] = {
        {"--name value after the operand",
         {"new", "a.scn", "--size", "6x4", "--fill", "forest"},
         "a.scn"},
        {"--name=value", {"new", "a.scn", "--size=6x4", "--fill=forest"}, "a.scn"},
        {"options before the operand", {"new", "--size", "6x4", "--fill=forest", "a.scn"}, "a.scn"},
        {"-- before an operand with a dash",
         {"new", "--size", "6x4", "--fill", "forest", "--", "-a.scn"},
         "-a.scn"},
    };
    TempFolder plain;
    ASSERT_EQ(runCli(plain, cases[0].args, false).status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TempFolder folder;
        CliRun run = runCli(folder, c.args, false);
        ASSERT_EQ(run.status, 0) << run.err;
        std::string base = std::string(c.descriptor).substr(0, std::strlen(c.descriptor) - 4);
        EXPECT_EQ(folder.read(base + ".map"), plain.read("a.map"));
        EXPECT_TRUE(std::filesystem::exists(folder.file(c.descriptor)));
    }
}

// A value that begins with "--" is a value only in the --name=value form; given apart, it is
// taken for an option.
TEST(CliOptionForms, AValueWithTwoDashesNeedsTheEqualsForm) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    std::filesystem::create_directory_symlink(DataFolder, folder.file("--data-here"));
    CliRun joined = runCli(folder, {"info", "s.scn", "--data=--data-here"}, false);
    EXPECT_EQ(joined.status, 0) << joined.err;
    CliRun apart = runCli(folder, {"info", "s.scn", "--data", "--data-here"}, false);
    EXPECT_EQ(apart.status, 2);
    EXPECT_NE(apart.err.find("--data"), std::string::npos) << apart.err;
}

// Outputs that are not files are written as they stand: a named pipe read by another process,
// and a descriptor the shell opened.
TEST(CliOptionForms, WritesIntoANamedPipeAndADescriptor) {
    TempFolder folder;
    ScenarioFixture().write(folder);
    ASSERT_EQ(runCli(folder, {"export-png", "s.scn", "file.png", "--preview"}).status, 0);
    const std::string picture = folder.read("file.png");
    ASSERT_EQ(::mkfifo(folder.file("pipe.png").c_str(), 0644), 0);

    std::string cd = "cd " + quoted(folder.path().string()) + " && ";
    std::string throughPipe = cd + "{ cat pipe.png >from-pipe.png & } && " +
                              cliCommand({"export-png", "s.scn", "pipe.png", "--preview"}) +
                              " && wait";
    EXPECT_EQ(std::system(throughPipe.c_str()), 0);
    EXPECT_EQ(folder.read("from-pipe.png"), picture);

    std::string throughDescriptor =
        cd + cliCommand({"export-png", "s.scn", "/dev/fd/3", "--preview"}) + " 3>from-fd.png";
    EXPECT_EQ(std::system(throughDescriptor.c_str()), 0);
    EXPECT_EQ(folder.read("from-fd.png"), picture);
    EXPECT_FALSE(std::filesystem::exists(folder.file("3")));
}

} // namespace
} // namespace terravik::test
