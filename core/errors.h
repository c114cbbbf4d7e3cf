// Errors that stop a running handler and are reported to the user in the
// standard error box. what() is the message without the closing period; the
// error box adds it.
#pragma once

#include <stdexcept>
#include <string>

namespace lambrika {

class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point invalid operation, division by zero or overflow.
class FloatError : public UserError {
public:
    enum class Kind { Invalid, DivideByZero, Overflow };
    explicit FloatError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A file input/output failure with its numeric code (2 file not found,
// 106 invalid numeric input, ...).
class InOutError : public UserError {
public:
    explicit InOutError(int code);
    int code() const { return m_code; }
    static std::string MessageFor(int code);

private:
    int m_code;
};

// The text the standard error box shows for a message: a period is added
// when the last character sorts after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace lambrika
