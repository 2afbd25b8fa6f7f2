#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <sys/types.h>

namespace terravik {

// A few threads kept for the calls of saves that are best sent to the disk at once: flushes
// sent together are served by one flush of the disk's cache, where one after the other each
// waits for its own, and files removed together are freed and discarded side by side. The
// threads are started at the first batch and kept, since starting them at every save costs
// more than they gain on a busy processor.
class SaveWorkers {
public:
    SaveWorkers() = default;
    SaveWorkers(const SaveWorkers&) = delete;
    SaveWorkers& operator=(const SaveWorkers&) = delete;
    ~SaveWorkers();

    // Runs `task(0)` … `task(count - 1)` at once, the calling thread taking its share, and
    // returns once every one has returned. A task must not throw. Batches of several threads
    // may run at the same time. In a process forked from one whose workers run, the tasks run
    // one after the other on the calling thread.
    void runAll(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    struct Batch {
        const std::function<void(std::size_t)>* task;
        std::size_t count;
        std::size_t next = 0; // the first task no thread has taken
        std::size_t left;     // the tasks not yet ended
    };
    void startWorkers(std::size_t wanted);
    void serve();
    // Takes the batch's next task, under the lock; the batch leaves the queue with its last.
    std::size_t take(Batch& batch);
    void run(Batch& batch, std::size_t index, std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_work;  // a batch has tasks to take, or the workers are to stop
    std::condition_variable m_ended; // a batch's last task has ended, or a worker has stopped
    std::deque<Batch*> m_waiting;    // the batches with tasks not yet taken
    // Detached: a forked child's copy of them names threads it does not have.
    std::size_t m_workers = 0;
    bool m_stopping = false;
    // The process the threads run in: a forked child has none of them, and its copy of the
    // lock may be held by a thread it does not have, so it must not touch either.
    std::atomic<pid_t> m_process{0};
};

} // namespace terravik
