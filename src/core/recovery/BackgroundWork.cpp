/*
 * Runs one job on its own thread, with an atomic flag telling whether it is still going.
 */
#include "core/recovery/BackgroundWork.h"

namespace terravik {

bool BackgroundWork::start(std::function<void()> work) {
    if (m_running.load())
        return false;
    // A finished job's thread stays joinable until joined, and assigning over a joinable
    // std::thread ends the program.
    wait();
    m_running = true;
    m_thread = std::thread([this, work = std::move(work)] {
        work();
        m_running = false;
    });
    return true;
}

void BackgroundWork::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace terravik
