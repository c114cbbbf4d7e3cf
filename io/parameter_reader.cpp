/*
 * Moves a single cursor, m_pos, forward through the bytes. Each read takes a run, steps past the
 * end of that line and only then parses, so the cursor is already on the next line when a value
 * proves malformed.
 */
#include "io/parameter_reader.h"

namespace lambrika {

namespace {

// Without the cast, bytes from 128 up would be negative where char is signed and would pass as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

ParameterReader::ParameterReader(std::string_view bytes) : m_bytes(bytes) {}

std::string_view ParameterReader::TakeValueRun(std::size_t maxLength)
{
    while (m_pos < m_bytes.size() && IsBlank(m_bytes[m_pos]))
        ++m_pos;
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && m_pos - start < maxLength && !IsBlank(m_bytes[m_pos]))
        ++m_pos;
    return m_bytes.substr(start, m_pos - start);
}

void ParameterReader::DiscardRestOfLine()
{
    const std::size_t lf = m_bytes.find('\n', m_pos);
    // A last line without LF puts the cursor at the end, where later reads find an empty run.
    m_pos = lf == std::string_view::npos ? m_bytes.size() : lf + 1;
}

RealValue ParameterReader::ReadReal()
{
    const std::string_view run = TakeValueRun(kRealValueLength);
    DiscardRestOfLine();
    if (run.empty())  // end of input
        return {};
    return ParseRealText(run);
}

IntegerValue ParameterReader::ReadInteger()
{
    const std::string_view run = TakeValueRun(kIntegerValueLength);
    DiscardRestOfLine();
    if (run.empty())
        return {};
    return ParseIntegerText(run);
}

}  // namespace lambrika
