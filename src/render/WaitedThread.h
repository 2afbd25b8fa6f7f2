#pragma once

#include <QThread>
#include <memory>

namespace terravik {

// Work on a thread of Qt's own, started at once and waited for at the latest when this goes
// out of scope. Qt's, as the work makes Qt objects (a picture reader's buffer, the font
// database): a thread Qt did not start can leave Qt's record of it behind when it ends.
class WaitedThread {
public:
    template <class Work>
    explicit WaitedThread(Work work) : m_thread(QThread::create(std::move(work))) {
        m_thread->start();
    }
    ~WaitedThread() {
        if (m_thread)
            m_thread->wait();
    }
    WaitedThread(const WaitedThread&) = delete;
    WaitedThread& operator=(const WaitedThread&) = delete;
    WaitedThread(WaitedThread&&) = default;

    void wait() {
        if (m_thread)
            m_thread->wait();
    }

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace terravik
