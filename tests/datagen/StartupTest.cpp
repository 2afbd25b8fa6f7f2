#include "core/app/Startup.h"

#include "core/app/Session.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>

namespace terravik::datagen::tests {
namespace {

// Runs the generator to its end; ctest's own timeout catches a generator that hangs.
struct GeneratorRun {
    int exitCode;
    std::string errors;
};
GeneratorRun runGenerator(const QStringList& arguments) {
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    generator.setProcessEnvironment(environment);
    generator.start(TERRAVIK_DATAGEN_PROGRAM, arguments);
    EXPECT_TRUE(generator.waitForFinished(-1));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    return {generator.exitCode(), generator.readAllStandardError().toStdString()};
}

// The program as the build runs it, so every writer listed in its main is covered.
TEST(DataFolder, GeneratorOutputPassesTheEditorStartup) {
    test::TempFolder scratch;
    const std::filesystem::path folder = scratch.file("data");
    GeneratorRun run = runGenerator({QString::fromStdString(folder.string())});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    Session session;
    Status started = runCoreStartup(session, folder, 800);
    ASSERT_TRUE(started.ok()) << (started.ok() ? "" : started.message());
    EXPECT_EQ(session.UnitKindNames.size(), 15u);
    EXPECT_NE(session.TileRules, TileRuleTable{});
}

// No folder named, or one that cannot be made: a message and a failing exit status.
TEST(DataFolder, GeneratorFailsLoudly) {
    test::TempFolder scratch;
    scratch.write("blocker", "a file, not a folder");
    const QStringList arguments[] = {
        {}, {QString::fromStdString(scratch.file("blocker/data").string())}};
    for (const QStringList& args : arguments) {
        GeneratorRun run = runGenerator(args);
        EXPECT_NE(run.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_FALSE(run.errors.empty()) << args.join(' ').toStdString();
    }
}

} // namespace
} // namespace terravik::datagen::tests
