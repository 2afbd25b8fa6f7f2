#include "core/common/SaveWorkers.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace terravik {

namespace {

// A save of a scenario flushes four files, its journal and its folder at once; more threads
// would only wait for the same flush of the disk.
constexpr std::size_t MaxWorkers = 7;

} // namespace

SaveWorkers::~SaveWorkers() {
    if (m_process != ::getpid())
        return; // a forked child: the threads are its parent's
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_work.notify_all();
    m_ended.wait(lock, [&] { return m_workers == 0; });
}

void SaveWorkers::runAll(std::size_t count, const std::function<void(std::size_t)>& task) {
    pid_t process = m_process;
    if (count <= 1 || (process != 0 && process != ::getpid())) {
        for (std::size_t i = 0; i < count; ++i)
            task(i);
        return;
    }
    std::unique_lock lock(m_mutex);
    startWorkers(std::min(count - 1, MaxWorkers));
    Batch batch{&task, count, 0, count};
    m_waiting.push_back(&batch);
    m_work.notify_all();
    while (batch.next < batch.count)
        run(batch, take(batch), lock);
    m_ended.wait(lock, [&] { return batch.left == 0; });
}

void SaveWorkers::startWorkers(std::size_t wanted) {
    m_process = ::getpid();
    try {
        for (; m_workers < wanted; ++m_workers)
            std::thread([this] { serve(); }).detach();
    } catch (const std::system_error&) {
        // Out of threads: the ones there are, and the calling thread, take the rest.
    }
}

void SaveWorkers::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_waiting.empty()) {
            --m_workers;
            m_ended.notify_all();
            return;
        }
        Batch& batch = *m_waiting.front();
        run(batch, take(batch), lock);
    }
}

std::size_t SaveWorkers::take(Batch& batch) {
    std::size_t index = batch.next++;
    if (batch.next == batch.count)
        m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), &batch));
    return index;
}

void SaveWorkers::run(Batch& batch, std::size_t index, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    (*batch.task)(index);
    lock.lock();
    if (--batch.left == 0)
        m_ended.notify_all();
}

} // namespace terravik
