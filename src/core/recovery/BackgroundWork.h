#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace terravik {

// One piece of work at a time on a thread of its own, so that a slow disk never holds up the
// window: work offered while the last still runs is turned down, never queued, and the
// destructor waits for the running one, so that the program ends only once it is done.
class BackgroundWork {
public:
    BackgroundWork() = default;
    ~BackgroundWork() { wait(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // False, and `work` dropped, while earlier work runs.
    bool start(std::function<void()> work);
    bool running() const { return m_running.load(); }
    // Until the running work, if any, is over.
    void wait();

private:
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};

} // namespace terravik
