/*
 * Keeps the latest actions in a ring where the index modulo kKept picks the slot. Begin hands out
 * the index that End later needs to clear the running mark. Report walks the ring oldest first,
 * and one mutex guards the count and the slots.
 */
#include "tests/monkey/action_log.h"

#include <charconv>
#include <unistd.h>

namespace lambrika::monkey {

std::uint64_t ActionLog::Begin(std::string_view what)
{
    const std::lock_guard lock(m_mutex);
    ++m_count;
    Entry& e = m_entries[m_count % kKept];
    e.index = m_count;
    e.running = true;
    e.text.assign(what);
    if (m_echo)
        WriteToStderr("#" + Decimal(static_cast<std::int64_t>(m_count)) + " " + e.text + "\n");
    return m_count;
}

void ActionLog::End(std::uint64_t index)
{
    const std::lock_guard lock(m_mutex);
    Entry& e = m_entries[index % kKept];
    // Indexes 5 and 25 share slot 5: when nested actions ran that far, the slot belongs to the
    // newer one, whose mark must stay.
    if (e.index == index)
        e.running = false;
}

std::uint64_t ActionLog::count() const
{
    const std::lock_guard lock(m_mutex);
    return m_count;
}

std::string ActionLog::Report(std::string_view fault) const
{
    // A crash may come while the GUI thread holds the lock for an instant;
    // the report is then written from what is there.
    std::unique_lock lock(m_mutex, std::defer_lock);
    for (int i = 0; i < 1000 && !lock.try_lock(); ++i)
        ::usleep(1000);
    std::string r = "MONKEY FAULT: ";
    r += fault;
    r += "\nseed " + Decimal(static_cast<std::int64_t>(m_seed)) + ", action " +
         Decimal(static_cast<std::int64_t>(m_count)) + "\nthe last actions (oldest first):\n";
    // After 25 actions this is 6, so 6 to 25 are listed; up to 20 actions it is 1.
    const std::uint64_t first = m_count > kKept ? m_count - kKept + 1 : 1;
    for (std::uint64_t i = first; i <= m_count; ++i) {
        const Entry& e = m_entries[i % kKept];
        r += "  #" + Decimal(static_cast<std::int64_t>(e.index)) + (e.running ? " (running) " : " ") + e.text + "\n";
    }
    return r;
}

std::string Decimal(std::int64_t n)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return std::string(buffer, end);
}

void WriteToStderr(std::string_view text)
{
    while (!text.empty()) {
        // A write may take only part of the text, so the loop goes on with the rest and gives up
        // on an error.
        const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace lambrika::monkey
