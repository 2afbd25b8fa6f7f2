#include "core/recovery/BackgroundWork.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace terravik {
namespace {

// Never two writes at once, and the end of the program waits for the one running.
TEST(BackgroundWork, RunsOnePieceAtATimeAndItsEndWaitsForIt) {
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<int> done = 0;
    {
        BackgroundWork work;
        ASSERT_TRUE(work.start([&] {
            gate.wait();
            ++done;
        }));
        EXPECT_TRUE(work.running());
        EXPECT_FALSE(work.start([&] { done += 100; })) << "turned down, never queued";
        release.set_value();
        work.wait();
        EXPECT_FALSE(work.running());
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(work.start([&] { ++done; }));
    }
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace terravik
