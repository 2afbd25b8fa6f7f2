// The workers of a save run a batch's calls at once, each once, also for two savers at a time,
// and a process forked from one whose workers run still gets its calls made.

#include "core/common/SaveWorkers.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace terravik {
namespace {

// Every task waits for all the others to start: the batch ends only if they all run at once,
// as the flushes of a save must be in flight together.
TEST(SaveWorkersTest, RunsEveryTaskOfABatchAtOnce) {
    SaveWorkers workers;
    for (std::size_t count : {2u, 6u}) {
        std::latch started{std::ptrdiff_t(count)};
        std::vector<std::atomic<int>> runs(count);
        workers.runAll(count, [&](std::size_t i) {
            ++runs[i];
            started.arrive_and_wait();
        });
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i], 1) << i;
    }
}

TEST(SaveWorkersTest, TwoSaversShareTheWorkers) {
    SaveWorkers workers;
    constexpr std::size_t Count = 40;
    std::vector<std::atomic<int>> runs(2 * Count);
    auto saver = [&](std::size_t first) {
        for (int round = 0; round < 20; ++round)
            workers.runAll(Count, [&](std::size_t i) { ++runs[first + i]; });
    };
    std::thread other(saver, Count);
    saver(0);
    other.join();
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], 20) << i;
}

// The child has none of its parent's threads, and maybe a lock one of them held.
TEST(SaveWorkersTest, AForkedChildMakesTheCallsItself) {
    SaveWorkers workers;
    workers.runAll(3, [](std::size_t) {});
    pid_t child = ::fork();
    if (child == 0) {
        std::vector<int> runs(3);
        workers.runAll(3, [&](std::size_t i) { ++runs[i]; });
        ::_exit(runs == std::vector<int>{1, 1, 1} ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace terravik
