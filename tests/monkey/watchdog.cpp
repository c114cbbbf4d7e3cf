/*
 * Times the silence between beats on a second thread and reports the first one over the limit.
 * Each beat stores the steady-clock time and the GUI thread's processor time so far in two
 * atomics; the second thread wakes now and then and compares them with the present. The mutex
 * guards the limit, the name and the stop flag, so a plain beat takes no lock.
 */
#include "tests/monkey/watchdog.h"

#include <pthread.h>

namespace lambrika::monkey {

namespace {
std::int64_t Nanoseconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

Watchdog::Watchdog(StallHandler onStall)
    : m_onStall(std::move(onStall)), m_lastBeat(Clock::now().time_since_epoch().count())
{
    pthread_getcpuclockid(pthread_self(), &m_guiClock);
    m_busyAtBeat = Nanoseconds(m_guiClock);
    // Started last, since Watch() reads the clock id and the baseline set above.
    m_thread = std::thread([this] { Watch(); });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::Expect(std::chrono::milliseconds limit, std::string what)
{
    const std::lock_guard lock(m_mutex);
    m_limit = limit;
    m_what = std::move(what);
    Beat();
}

void Watchdog::Beat()
{
    m_busyAtBeat.store(Nanoseconds(m_guiClock), std::memory_order_relaxed);
    m_lastBeat.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

void Watchdog::Watch()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Look several times per limit, so a stall is seen soon after it
        // passes the limit.
        m_wake.wait_for(lock, m_limit / 8, [this] { return m_stop; });
        if (m_stop)
            return;
        const Clock::time_point last{Clock::duration(m_lastBeat.load(std::memory_order_relaxed))};
        const auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last);
        if (silent > m_limit) {
            const std::string what = m_what;
            const std::chrono::milliseconds busy((Nanoseconds(m_guiClock) - m_busyAtBeat.load()) / 1'000'000);
            // Unlocked first, so that a slow handler holds up no Expect() call; the watch ends
            // after this one report.
            lock.unlock();
            m_onStall(what, silent, busy);
            return;
        }
    }
}

}  // namespace lambrika::monkey
