// Fails the run when the GUI thread stops turning its event loop: a timer in
// that thread calls Beat(), and a thread of the watchdog's own calls the
// stall handler once when no beat came for longer than the limit. Modal
// loops (an error box) keep the timer, and so the beat, going. The handler
// also learns how much processor time the GUI thread used meanwhile: near
// the whole silence for a loop that runs on and on, little for one that
// waits (or for a machine too busy to run it).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace lambrika::monkey {

class Watchdog {
public:
    // Called on the watchdog's thread with what was expected to go on (see
    // Expect), how long nothing happened and the GUI thread's processor time
    // in that while.
    using StallHandler =
        std::function<void(const std::string& what, std::chrono::milliseconds silent, std::chrono::milliseconds busy)>;

    // The calling thread is the GUI thread, whose beats are awaited.
    explicit Watchdog(StallHandler onStall);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // From now on a gap of more than `limit` between beats is a stall of
    // `what` (the event loop, the start-up of the program, ...). Counts as
    // a beat.
    void Expect(std::chrono::milliseconds limit, std::string what);
    // From the GUI thread.
    void Beat();

private:
    void Watch();

    using Clock = std::chrono::steady_clock;
    StallHandler m_onStall;
    std::atomic<Clock::rep> m_lastBeat;
    std::atomic<std::int64_t> m_busyAtBeat{0};  // GUI thread's processor time, ns
    clockid_t m_guiClock{};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::milliseconds m_limit{2000};
    std::string m_what = "the event loop";
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace lambrika::monkey
