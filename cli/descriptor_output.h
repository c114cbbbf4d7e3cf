// lambrika-solve's standard output: a stream over a descriptor that keeps
// the error of a write that failed (a full disk, a reader that has gone),
// so that a lost report is never an exit status of 0.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace lambrika {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
    ~DescriptorBuffer() override;

    // The errno of the first write that failed, 0 while none has; every
    // output after it fails at once, so the stream goes bad.
    int error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int m_fd;
    int m_error = 0;
    std::array<char, 1 << 16> m_buffer{};
};

class DescriptorOutput : public std::ostream {
public:
    explicit DescriptorOutput(int fd) : std::ostream(nullptr), m_buffer(fd) { rdbuf(&m_buffer); }
    // Flushes what is buffered and returns the errno of the first failed
    // write, 0 when every byte went out.
    int Finish();

private:
    DescriptorBuffer m_buffer;
};

}  // namespace lambrika
