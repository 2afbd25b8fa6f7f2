#include "core/app/Startup.h"

#include "core/app/Session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace terravik::datagen::tests {
namespace {

// The program as the build runs it, so every writer listed in its main is covered.
TEST(DataFolder, GeneratorOutputPassesTheEditorStartup) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("terravik-datagen-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    generator.setProcessEnvironment(environment);
    generator.start(TERRAVIK_DATAGEN_PROGRAM, {QString::fromStdString(folder.string())});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    Session session;
    Status started = runCoreStartup(session, folder, 800);
    ASSERT_TRUE(started.ok()) << (started.ok() ? "" : started.message());
    EXPECT_EQ(session.UnitKindNames.size(), 15u);
    EXPECT_NE(session.TileRules, TileRuleTable{});
    std::filesystem::remove_all(folder);
}

// No folder named, or one that cannot be made: a message and a failing exit status.
TEST(DataFolder, GeneratorFailsLoudly) {
    const std::filesystem::path blocker = std::filesystem::temp_directory_path() /
                                          ("terravik-datagen-file-" + std::to_string(::getpid()));
    { std::ofstream(blocker) << "a file, not a folder"; }
    const QStringList arguments[] = {{}, {QString::fromStdString((blocker / "data").string())}};
    for (const QStringList& args : arguments) {
        QProcess generator;
        generator.start(TERRAVIK_DATAGEN_PROGRAM, args);
        ASSERT_TRUE(generator.waitForFinished(60000));
        EXPECT_NE(generator.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(generator.readAllStandardError().isEmpty()) << args.join(' ').toStdString();
    }
    std::filesystem::remove(blocker);
}

} // namespace
} // namespace terravik::datagen::tests
