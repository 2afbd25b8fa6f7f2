/*
 * Tests crash recovery with real processes: an editor is spawned on a data folder, reports its
 * autosave through a pipe and is killed, and the test then searches the recovery folder it left
 * behind. EditorProcess owns the child and the pipe's read end, while the fixture owns the
 * folders. Waiting for the autosave has to come before the kill, or there may be no copy to find.
 * One test takes the copy through a window and a save and compares files; the other runs two
 * editors on one recovery folder.
 */
#include "core/recovery/RecoveryStore.h"
#include "support/SavedFiles.h"
#include "support/SmallScenario.h"
#include "support/TestSheets.h"
#include "support/WindowControls.h"
#include "support/WorkingDirectory.h"
#include "ui/NavigationFixture.h"

#include <QAction>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace terravik {
namespace {

// An editor in a process of its own (tests/recovery/AutosavingEditor.cpp), editing the small
// scenario of its data folder and autosaving into the recovery folder of `stateHome`.
class EditorProcess {
public:
    EditorProcess(const test::TempFolder& data, const std::filesystem::path& reference,
                  const std::filesystem::path& stateHome, int column) {
        std::vector<std::string> arguments = {TERRAVIK_AUTOSAVING_EDITOR, data.path().string(),
                                              reference.string(), std::to_string(column)};
        // Put ahead of the inherited entries, so that a lookup scanning from the front meets this
        // value before an XDG_STATE_HOME of the test run's own.
        std::vector<std::string> environment = {"XDG_STATE_HOME=" + stateHome.string()};
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        int output[2];
        // Close-on-exec keeps the pipe's own descriptors out of the child; the dup2 below gives it
        // a standard output that stays open. Once the parent has closed its write end too, a child
        // that dies leaves no writer, and the read ends instead of blocking.
        EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        m_output = output[0];
    }
    ~EditorProcess() {
        kill();
        ::close(m_output);
    }

    // Until it has said that a copy is on the disk; false when it ended first.
    bool waitForAutosave() {
        std::string said;
        char buffer[256];
        // The text is gathered across reads because a pipe may deliver the line in pieces, such as
        // "autosa" and then "ved". End of file and a read error both give false.
        while (said.find("autosaved\n") == std::string::npos) {
            ssize_t n = ::read(m_output, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            said.append(buffer, std::size_t(n));
        }
        return true;
    }
    // As the system kills a program: no handler, no destructor runs.
    void kill() {
        // Signalling process id 0 would hit the test's own process group, so a second call, such
        // as the destructor's after an explicit kill, has to stop here. The wait below reaps the
        // child, so the process is gone when this returns.
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    // The pointers lead into the given strings, which have to stay alive and unchanged until the
    // spawn is done. The closing null marks the end of argv and envp.
    static std::vector<char*> pointers(std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& text : strings)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    pid_t m_pid = 0;
    int m_output = -1;
};

class RecoveryProcessTest : public ::testing::Test {
protected:
    test::KeepWorkingDirectory keepDirectory;
    test::TempFolder state;
    test::TempFolder data;
    test::TempFolder references;
    test::ScriptedPrompts prompts;

    void SetUp() override { writeDataFolder(data); }
    static void writeDataFolder(const test::TempFolder& folder) {
        test::writeSmallScenarioFolder(folder);
        test::writeTestSheets(folder.path());
    }
    RecoveryStore store() const { return RecoveryStore(state.file("terravik/recovery")); }
    static test::SavedFiles scenarioFiles(const std::filesystem::path& folder) {
        test::SavedFiles files;
        for (const char* name : {"small.scn", "small.map", "small.cts", "small.uts"}) {
            std::ifstream in(folder / name, std::ios::binary);
            files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
        }
        return files;
    }
};

// Killed after an autosave, the editor's next start offers the copy; "Да" and "Сохранить"
// write the scenario byte for byte as a save before the kill would have.
TEST_F(RecoveryProcessTest, AnEditorKilledAfterAnAutosaveGetsItsEditsBackByteForByte) {
    const std::filesystem::path reference = references.file("edited");
    {
        EditorProcess editor(data, reference, state.path(), 3);
        ASSERT_TRUE(editor.waitForAutosave());
    } // SIGKILL
    const test::SavedFiles before = scenarioFiles(data.file("Scenario"));
    // Guards the last comparison: if the edited reference equalled the files on disk, that check
    // would pass without any recovery.
    ASSERT_FALSE(test::sameFiles(before, scenarioFiles(reference))) << "the edits changed nothing";

    RecoveryStore recovery = store();
    auto found = recovery.findAbandoned();
    ASSERT_TRUE(found) << found.message();
    ASSERT_EQ(found->copies.size(), 1u);
    EXPECT_TRUE(test::sameFiles(scenarioFiles(data.file("Scenario")), before))
        << "the recovery touched the user's files";

    std::filesystem::current_path(data.path());
    auto session = std::make_unique<Session>();
    ASSERT_TRUE(runCoreStartup(*session, data.path(), 800));
    ImageLists lists = *loadImageLists(*session);
    TMainWin window(*session, lists, prompts);
    prompts.errors.clear(); // start-up's report of the race names this folder lacks
    prompts.answers = {Answer::Yes, Answer::Yes}; // recover; write over the scenario
    window.offerRecovery(*found);
    EXPECT_TRUE(session->Scn.Modified);
    test::control<QAction>(window, "N3")->trigger();
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors.front();
    EXPECT_TRUE(test::sameFiles(scenarioFiles(data.file("Scenario")), scenarioFiles(reference)));
}

// Each editor keeps its own copy, and a running editor's copy is never offered.
TEST_F(RecoveryProcessTest, TwoEditorsAtOnceKeepTheirOwnCopiesAndARunningOnesIsNeverOffered) {
    test::TempFolder otherData;
    writeDataFolder(otherData);
    EditorProcess first(data, references.file("first"), state.path(), 3);
    EditorProcess second(otherData, references.file("second"), state.path(), 5);
    ASSERT_TRUE(first.waitForAutosave());
    ASSERT_TRUE(second.waitForAutosave());
    RecoveryStore recovery = store();
    {
        auto found = recovery.findAbandoned();
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->copies.empty());
        EXPECT_TRUE(found->refusals.empty());
    }
    second.kill();
    auto found = recovery.findAbandoned();
    ASSERT_TRUE(found);
    ASSERT_EQ(found->copies.size(), 1u);
    // The path and the author both tell whose copy this is: the 5 matches the column given to the
    // second editor, while the first, on column 3, is still running.
    EXPECT_EQ(found->copies.front().manifest.scenario(), otherData.file("Scenario/small.scn"));
    const LoadedScenario& copy = *found->copies.front().scenario;
    EXPECT_EQ(copy.Scn.ScnAuthor, "Автор 5");
}

} // namespace
} // namespace terravik
