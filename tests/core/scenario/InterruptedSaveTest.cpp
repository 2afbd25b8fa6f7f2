// A save cut short at any flush or rename, by an error or by the end of the process, leaves
// each file whole, old or new, and the next open settles them into one scenario.

#include "core/common/InterruptedSaves.h"
#include "core/flows/ScenarioFlows.h"
#include "core/map/CellCodes.h"
#include "core/scenario/ScenarioFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolderTest.h"

#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

enum class Fault { Fail, Kill };

// The system's calls, but the flush or rename numbered `at` fails with an error of the disk or
// stops the process. Without `canExchange` the calls are those of a file system that cannot
// exchange two names. The flushes sent at once are numbered in the order the threads make them.
class FaultAt final : public FileCalls {
public:
    FaultAt(int at, Fault fault, bool canExchange)
        : m_at(at), m_fault(fault), m_canExchange(canExchange) {}
    std::atomic<int> calls = 0;

    int flush(int fd) override { return hit() ? EIO : FileCalls::flush(fd); }
    int rename(const fs::path& from, const fs::path& to, RenameMode mode) override {
        if (mode == RenameMode::Exchange && !m_canExchange)
            return EINVAL;
        return hit() ? EIO : FileCalls::rename(from, to, mode);
    }

private:
    bool hit() {
        if (++calls != m_at)
            return false;
        if (m_fault == Fault::Kill)
            ::raise(SIGKILL);
        return true;
    }
    int m_at;
    Fault m_fault;
    bool m_canExchange;
};

constexpr std::array<const char*, 4> ScenarioFileNames = {"T.scn", "T.map", "T.cts", "T.uts"};
using ScenarioBytes = std::array<std::string, 4>;

std::string wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two scenarios that differ in every file, the map's size included.
std::unique_ptr<ScenarioDocument> scenario(int width, int height, const char* author, int cities) {
    auto document = std::make_unique<ScenarioDocument>();
    document->Scn.MapW = width;
    document->Scn.MapH = height;
    document->Scn.ScnAuthor = author;
    document->Map.NewMap(width, height, codes::Land, {width, height});
    for (int i = 1; i <= cities; ++i) {
        document->Map.SetCell(i, i, codes::City);
        (void)document->Cities.AddCity(std::uint16_t(i), std::uint16_t(i),
                                       "Город " + std::to_string(i), 2, 10, 0);
        (void)document->Armies.AddArmy(1, 2, i, i + 1, 5, "Полк " + std::to_string(i));
    }
    return document;
}

class InterruptedSaveTest : public testing::TempFolderTest {
protected:
    std::unique_ptr<ScenarioDocument> oldScenario = scenario(30, 20, "Прежний", 2);
    std::unique_ptr<ScenarioDocument> newScenario = scenario(25, 22, "Новый", 3);
    ScenarioBytes oldFiles;
    ScenarioBytes newFiles;

    void SetUp() override {
        fs::create_directories(file("probe"));
        ASSERT_TRUE(save(*newScenario, folder() / "probe", systemFileCalls()));
        newFiles = filesIn(folder() / "probe");
        fs::remove_all(file("probe"));
        writeOld();
        oldFiles = filesIn(folder());
    }

    static Status save(const ScenarioDocument& scenario, const fs::path& where, FileCalls& calls) {
        auto copy = std::make_unique<ScenarioDocument>(scenario);
        copy->Scn.ScnDir = where.string() + "/";
        copy->Scn.ScnName = "T.scn";
        return saveScenarioAfresh(*copy, "T", calls);
    }
    void writeOld() {
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove_all(entry.path());
        ASSERT_TRUE(save(*oldScenario, folder(), systemFileCalls()));
    }
    static ScenarioBytes filesIn(const fs::path& where) {
        ScenarioBytes bytes;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = wholeFile(where / ScenarioFileNames[i]);
        return bytes;
    }
    // Which scenario each file holds whole: 'o'ld, 'n'ew, or '?' for anything else.
    std::string versions() const {
        ScenarioBytes now = filesIn(folder());
        std::string which;
        for (std::size_t i = 0; i < now.size(); ++i)
            which += now[i] == oldFiles[i] ? 'o' : now[i] == newFiles[i] ? 'n' : '?';
        return which;
    }
    // Opens the scenario as the editor opens it at start: what an interrupted save left is
    // settled first, and the user told.
    std::string openAgain(std::vector<std::string>& messages) {
        auto session = std::make_unique<Session>();
        session->Scn.ScnDir = folder().string() + "/";
        session->Scn.ScnName = "T.scn";
        test::ScriptedPrompts prompts;
        Status opened = loadConfiguredScenario(*session, &prompts);
        EXPECT_TRUE(opened) << opened.message();
        messages = prompts.messages;
        return session->Scn.ScnAuthor;
    }

    // Runs the save with the fault at every call in turn, until a run meets no fault.
    void faultEveryCall(Fault fault, bool canExchange) {
        for (int at = 1;; ++at) {
            SCOPED_TRACE("fault at call " + std::to_string(at));
            writeOld();
            bool reached =
                fault == Fault::Kill ? killedAt(at, canExchange) : failedAt(at, canExchange);
            std::string now = versions();
            EXPECT_EQ(now.find('?'), std::string::npos) << "a file is neither old nor new: " << now;
            std::vector<std::string> messages;
            std::string author = openAgain(messages);
            std::string settled = versions();
            EXPECT_TRUE(settled == "oooo" || settled == "nnnn") << now << " became " << settled;
            EXPECT_EQ(author, settled == "nnnn" ? "Новый" : "Прежний");
            EXPECT_TRUE(hiddenFiles().empty()) << hiddenFiles().front();
            // A mixed folder is one the open settled, and said so on one line.
            if (now != "oooo" && now != "nnnn") {
                ASSERT_EQ(messages.size(), 1u) << now;
                EXPECT_NE(messages[0].find("было прервано"), std::string::npos) << messages[0];
                EXPECT_EQ(messages[0].find('\n'), std::string::npos);
            }
            if (!reached) {
                EXPECT_EQ(now, "nnnn");
                EXPECT_GT(at, 8); // four files flushed and four renamed at the least
                return;
            }
        }
    }
    // The save in a child process stopped at call `at`; false when the save ended first.
    bool killedAt(int at, bool canExchange) {
        pid_t child = ::fork();
        if (child == 0) {
            FaultAt calls(at, Fault::Kill, canExchange);
            Status saved = save(*newScenario, folder(), calls);
            ::_exit(saved ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            return false;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return true;
    }
    bool failedAt(int at, bool canExchange) {
        FaultAt calls(at, Fault::Fail, canExchange);
        Status saved = save(*newScenario, folder(), calls);
        if (calls.calls < at) {
            EXPECT_TRUE(saved) << saved.message();
            return false;
        }
        EXPECT_FALSE(saved);
        if (!saved) {
            EXPECT_NE(saved.message().find("ошибка ввода-вывода"), std::string::npos)
                << saved.message();
            EXPECT_EQ(saved.message().find('\n'), std::string::npos);
        }
        // Exchanges are taken back: a failed save replaces no file.
        if (canExchange) {
            EXPECT_EQ(versions(), "oooo") << saved.message();
        }
        return true;
    }
};

TEST_F(InterruptedSaveTest, AKilledSaveLeavesWholeFilesAndTheNextOpenSettlesThem) {
    faultEveryCall(Fault::Kill, true);
}

TEST_F(InterruptedSaveTest, AFailedSaveReplacesNoFile) {
    faultEveryCall(Fault::Fail, true);
}

// Renames over the old files cannot be taken back; the next open finishes what they began.
TEST_F(InterruptedSaveTest, WithoutExchangesTheNextOpenFinishesAnInterruptedSave) {
    faultEveryCall(Fault::Kill, false);
    faultEveryCall(Fault::Fail, false);
}

// A save stopped half way whose new file has since gone cannot be finished: the open puts
// back the old files, which the temporaries' names still hold.
TEST_F(InterruptedSaveTest, ASaveThatCannotBeFinishedIsUndone) {
    // The four files', the journal's and the folder's flushes, two exchanges.
    ASSERT_TRUE(killedAt(9, true));
    ASSERT_EQ(versions(), "onno");
    for (const std::string& name : hiddenFiles())
        if (name.starts_with(".T.scn."))
            fs::remove(file(name));
    std::vector<std::string> messages;
    EXPECT_EQ(openAgain(messages), "Прежний");
    EXPECT_EQ(versions(), "oooo");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("отменено"), std::string::npos) << messages[0];
    EXPECT_TRUE(hiddenFiles().empty());
}

// A power loss while the files and their journal are flushed together may leave the journal
// on the disk and a temporary torn or gone. No file is in place then, and the open keeps the
// old files, whole temporaries or not.
TEST_F(InterruptedSaveTest, ASaveWithNoFileInPlaceIsUndoneWholeOrTorn) {
    struct Case {
        const char* what;
        void (*tear)(const fs::path& temporary);
    };
    const Case cases[] = {
        {"whole", [](const fs::path&) {}},
        {"cut short", [](const fs::path& temporary) { fs::resize_file(temporary, 100); }},
        {"its last block lost",
         [](const fs::path& temporary) {
             std::fstream file(temporary, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(-1, std::ios::end);
             file.put('\x7f');
         }},
        {"its name lost", [](const fs::path& temporary) { fs::remove(temporary); }},
    };
    for (const Case& torn : cases) {
        SCOPED_TRACE(torn.what);
        writeOld();
        // The flushes all made, but the first exchange not yet.
        ASSERT_TRUE(killedAt(7, true));
        ASSERT_EQ(versions(), "oooo");
        for (const std::string& name : hiddenFiles())
            if (name.starts_with(".T.map."))
                torn.tear(file(name));
        std::vector<std::string> messages;
        EXPECT_EQ(openAgain(messages), "Прежний");
        EXPECT_EQ(versions(), "oooo");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("отменено"), std::string::npos) << messages[0];
        EXPECT_TRUE(hiddenFiles().empty()) << hiddenFiles().front();
    }
}

// The builds before wrote their journals once their files were flushed; a save of theirs cut
// short is still finished.
TEST_F(InterruptedSaveTest, AJournalOfTheFirstFormIsStillSettled) {
    ASSERT_TRUE(killedAt(8, true)); // the first exchange made
    ASSERT_EQ(versions(), "onoo");
    fs::path journal;
    for (const std::string& name : hiddenFiles())
        if (name.ends_with(".journal"))
            journal = file(name);
    ASSERT_FALSE(journal.empty());
    // The same lines under the first header, with their own end mark.
    std::istringstream lines(wholeFile(journal));
    std::string line;
    std::getline(lines, line);
    std::string text = "terravik save journal 1\n";
    while (std::getline(lines, line) && !line.starts_with("end "))
        text += line + "\n";
    std::uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a, as the journal marks its end
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    std::ofstream(journal, std::ios::binary | std::ios::trunc)
        << text << "end " << std::to_string(hash) << "\n";

    std::vector<std::string> messages;
    EXPECT_EQ(openAgain(messages), "Новый");
    EXPECT_EQ(versions(), "nnnn");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("завершено"), std::string::npos) << messages[0];
    EXPECT_TRUE(hiddenFiles().empty());
}

// A journal still locked is a save running in another process: an open leaves it alone.
TEST_F(InterruptedSaveTest, ASaveRunningElsewhereIsLeftAlone) {
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // A save that stops at its first exchange, its journal in effect, until it is let go.
    struct WaitAtFirstExchange final : FileCalls {
        int ready, release;
        bool waited = false;
        int rename(const fs::path& from, const fs::path& to, RenameMode mode) override {
            if (!waited && mode == RenameMode::Exchange) {
                waited = true;
                char byte = 0;
                const bool signalled =
                    ::write(ready, &byte, 1) == 1 && ::read(release, &byte, 1) == 1;
                EXPECT_TRUE(signalled);
            }
            return FileCalls::rename(from, to, mode);
        }
    };
    pid_t child = ::fork();
    if (child == 0) {
        WaitAtFirstExchange calls;
        calls.ready = ready[1];
        calls.release = release[0];
        ::_exit(save(*newScenario, folder(), calls) ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    auto settled = finishInterruptedSaves(folder());
    ASSERT_TRUE(settled);
    EXPECT_TRUE(settled->empty());
    EXPECT_EQ(hiddenFiles().size(), 5u); // the journal and the four temporaries
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(versions(), "nnnn");
    EXPECT_TRUE(hiddenFiles().empty());
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}

} // namespace
} // namespace terravik
