/*
 * Output collects in a fixed buffer that overflow, sync and the destructor all empty through
 * Drain, which repeats partial and interrupted writes until every byte is out or one write fails.
 * Finish flushes and hands that failure's errno to the caller.
 */
#include "cli/descriptor_output.h"

#include <cerrno>
#include <unistd.h>

namespace lambrika {

DescriptorBuffer::DescriptorBuffer(int fd) : m_fd(fd) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

DescriptorBuffer::~DescriptorBuffer() { Drain(); }

bool DescriptorBuffer::Drain()
{
    const char* next = pbase();
    while (m_error == 0 && next < pptr()) {
        const ssize_t n = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_error = errno;
        else
            next += n;
    }
    // The buffer is emptied even after a failure, so bytes that could not be written are dropped,
    // not retried.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

int DescriptorOutput::Finish()
{
    flush();
    return m_buffer.error();
}

}  // namespace lambrika
