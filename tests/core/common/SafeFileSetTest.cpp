/*
 * Covers saving that puts new contents into a hidden temporary and only then renames it over the
 * target. The save helper drives the one-file path, while the set tests call add and commit
 * themselves to look at the folder between the two steps. What a save must respect is checked
 * through the file system: links, permission bits, things that are no regular file, and
 * temporaries of other processes. hiddenFiles is the shared witness that no temporary outlives a
 * save that was refused, given up or finished.
 */
#include "core/common/SafeFileSet.h"

#include "core/scenario/ScenarioFiles.h"
#include "support/TempFolderTest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace terravik {
namespace {

namespace fs = std::filesystem;

class SafeFileSetTest : public testing::TempFolderTest {
protected:
    static Bytes bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
    Status save(const std::string& name, std::string_view text) {
        return saveFileSafely(file(name), bytes(text));
    }
    // stat follows links, so for a link this is the mode of its target. The mask drops the file
    // type bits: a regular file's 0100600 comes back as 0600. If stat fails, the zeroed struct
    // makes the result 0 on top of the failed expectation.
    static mode_t modeOf(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    }
};

TEST_F(SafeFileSetTest, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directories(file("elsewhere"));
    writeText("elsewhere/real.map", "old");
    // A relative link target is resolved from the folder that holds the link, not from the
    // process's working folder, so a save that follows the link has to do the same to find
    // real.map.
    fs::create_symlink("elsewhere/real.map", file("north.map"));
    ASSERT_TRUE(save("north.map", "new").ok());
    EXPECT_TRUE(fs::is_symlink(file("north.map")));
    EXPECT_EQ(readText("elsewhere/real.map"), "new");

    // A link whose target is not there yet makes the target.
    fs::create_symlink("elsewhere/later.map", file("dangling.map"));
    ASSERT_TRUE(save("dangling.map", "made").ok());
    EXPECT_TRUE(fs::is_symlink(file("dangling.map")));
    EXPECT_EQ(readText("elsewhere/later.map"), "made");
}

TEST_F(SafeFileSetTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    writeText("private.map", "old");
    // 0600 differs from the 0644 that a new file gets under the usual umask, so the check below
    // passes only if the mode is carried over from the old file to its replacement.
    ASSERT_EQ(::chmod(file("private.map").c_str(), 0600), 0);
    ASSERT_TRUE(save("private.map", "new").ok());
    EXPECT_EQ(modeOf(file("private.map")), 0600u);
    EXPECT_EQ(readText("private.map"), "new");

    // The umask belongs to the whole process. It is pinned for this one save, since the tester's
    // own could be anything, and put back before the check: 0666 without the bits of 022 gives
    // 0644.
    mode_t mask = ::umask(022);
    ASSERT_TRUE(save("fresh.map", "x").ok());
    ::umask(mask);
    EXPECT_EQ(modeOf(file("fresh.map")), 0644u);
}

TEST_F(SafeFileSetTest, RefusesWhatIsNoRegularWritableFileAndLeavesItAlone) {
    writeText("locked.map", "kept");
    // Renaming over a file needs write permission on the folder, not on the file, so a replacement
    // by rename would succeed here. The refusal has to come from looking at the file's own mode.
    ASSERT_EQ(::chmod(file("locked.map").c_str(), 0444), 0);
    fs::create_directories(file("folder.map"));
    // A blocking open of a pipe for writing waits until somebody reads from it, so the pipe must
    // be recognised by its type beforehand or the test would hang.
    ASSERT_EQ(::mkfifo(file("pipe.map").c_str(), 0644), 0);
    // Here the link itself is fine and its target is what disqualifies it; the message is
    // therefore expected to name both north's sibling "device.map" and the "/dev/null" behind it.
    fs::create_symlink("/dev/null", file("device.map"));
    struct Case {
        const char* name;
        const char* words;
    };
    for (Case c : {Case{"locked.map", "только для чтения"}, Case{"folder.map", "папка"},
                   Case{"pipe.map", "не обычный файл"}, Case{"device.map", "/dev/null"}}) {
        Status saved = save(c.name, "new");
        ASSERT_FALSE(saved.ok()) << c.name;
        EXPECT_NE(saved.message().find(c.name), std::string::npos) << saved.message();
        EXPECT_NE(saved.message().find(c.words), std::string::npos) << saved.message();
    }
    EXPECT_EQ(readText("locked.map"), "kept");
    EXPECT_TRUE(fs::is_directory(file("folder.map")));
    EXPECT_TRUE(fs::is_fifo(file("pipe.map")));
    EXPECT_TRUE(fs::is_symlink(file("device.map")));
    EXPECT_TRUE(hiddenFiles().empty());
}

// Nothing is renamed before every file is complete; a set that is given up leaves the old
// files and no temporaries.
TEST_F(SafeFileSetTest, ASetRenamesNothingUntilItCommits) {
    writeText("a.map", "old a");
    writeText("b.cts", "old b");
    {
        // The inner scope ends the set's life without a commit. Its destructor is what has to
        // remove the temporary that add has already written.
        SafeFileSet set;
        ASSERT_TRUE(set.add(file("a.map"), bytes("new a")).ok());
        EXPECT_EQ(readText("a.map"), "old a");
        EXPECT_EQ(hiddenFiles().size(), 1u);
        // The same file in another spelling: comparing the paths as text would miss that "./a.map"
        // and "a.map" are one target.
        Status twice = set.add(file("./a.map"), bytes("again"));
        EXPECT_FALSE(twice.ok());
        EXPECT_NE(twice.message().find("дважды"), std::string::npos) << twice.message();
    }
    EXPECT_EQ(readText("a.map"), "old a");
    EXPECT_TRUE(hiddenFiles().empty());

    SafeFileSet set;
    ASSERT_TRUE(set.add(file("a.map"), bytes("new a")).ok());
    ASSERT_TRUE(set.add(file("b.cts"), bytes("new b")).ok());
    ASSERT_TRUE(set.commit().ok());
    EXPECT_EQ(readText("a.map"), "new a");
    EXPECT_EQ(readText("b.cts"), "new b");
}

// A process that has ended: its number is free.
pid_t endedProcess() {
    // _exit ends the child without running the exit handlers and flushing the buffers it inherited
    // from the test program. The parent must wait for it: until then the ended child remains as a
    // zombie and its number still counts as in use.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Only the program's own temporaries go, and only those whose process has ended: the user's
// files that look like temporaries stay, and so do those of a save running elsewhere.
TEST_F(SafeFileSetTest, ASaveRemovesOnlyTheTemporariesOfEndedSaves) {
    std::string ended = std::to_string(endedProcess());
    // The parent of the test process, or whichever process has adopted it, is running throughout
    // the test, which makes its number a dependable example of a live one.
    std::string running = std::to_string(::getppid());
    writeText(".north.uts.terravik-" + ended + "-nRPTaC0x", "left by a killed save");
    // A leftover of a different target: saving north.uts is expected to clear this one out of the
    // folder too.
    writeText(".south.uts.terravik-" + ended + "-nRPTaC0x", "left by a killed save");
    // Each name misses one condition for removal. The first has a live process number, the next
    // three lack the program's own mark, and the last has the mark and an ended process but six
    // closing characters instead of eight.
    const std::vector<std::string> kept = {
        ".north.uts.terravik-" + running + "-nRPTaC0x", // a save running in another process
        ".north.uts.backup", ".north.uts.Notes1", ".north.uts.nRPTaC",
        ".north.uts.terravik-" + ended + "-nRPTaC"};
    for (const std::string& name : kept)
        writeText(name, "kept");
    ASSERT_TRUE(save("north.uts", "new").ok());
    std::vector<std::string> left = hiddenFiles();
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

// The listing is the program's own file in its cache folder: a link planted there is
// replaced, never written through.
TEST_F(SafeFileSetTest, TheCityListingReplacesAPlantedLink) {
    writeText("victim", "kept");
    fs::create_symlink(file("victim"), file("cit"));
    // An empty table is enough, since the test is about where the bytes land and not about what
    // they say.
    ASSERT_TRUE(writeCityListing(TCityTable(), file("cit")).ok());
    EXPECT_FALSE(fs::is_symlink(file("cit")));
    EXPECT_EQ(readText("victim"), "kept");
}

} // namespace
} // namespace terravik
