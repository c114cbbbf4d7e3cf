// What the monkey did: every action gets the next index, and the last 20
// are kept for the fault report, which names the seed so that the same
// sequence can be replayed. The watchdog thread and the crash handlers read
// the log while the GUI thread may be stuck in an action, so it is guarded
// and the report can be written without the GUI thread's help.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace lambrika::monkey {

class ActionLog {
public:
    static constexpr int kKept = 20;

    // With `echo`, every action is also written to standard error as it
    // begins, for following a replayed seed step by step.
    explicit ActionLog(std::uint64_t seed, bool echo = false) : m_seed(seed), m_echo(echo) {}

    // Records the start of the next action; returns its index (from 1).
    std::uint64_t Begin(std::string_view what);
    // The action has returned (it may have run nested ones meanwhile, inside
    // a modal loop it opened).
    void End(std::uint64_t index);

    std::uint64_t count() const;
    std::uint64_t seed() const { return m_seed; }

    // The report of a fault: what went wrong, the seed, the index of the
    // last action begun and the last actions, oldest first, with those
    // still running marked.
    std::string Report(std::string_view fault) const;

private:
    struct Entry {
        std::uint64_t index = 0;
        bool running = false;
        std::string text;
    };

    const std::uint64_t m_seed;
    const bool m_echo;
    mutable std::mutex m_mutex;
    std::uint64_t m_count = 0;
    std::array<Entry, kKept> m_entries;
};

// A whole number in the report, without the C library's locale.
std::string Decimal(std::int64_t n);

// Writes the text to standard error at once, also from a signal handler.
void WriteToStderr(std::string_view text);

}  // namespace lambrika::monkey
