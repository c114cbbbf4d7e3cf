/*
 * Turns an error kind or numeric code into the English message its exception carries, and closes
 * that message with a period for display.
 */
#include "core/errors.h"

namespace lambrika {

namespace {
const char* FloatMessage(FloatError::Kind kind)
{
    switch (kind) {
        case FloatError::Kind::Invalid:
            return "Invalid floating point operation";
        case FloatError::Kind::DivideByZero:
            return "Floating point division by zero";
        case FloatError::Kind::Overflow:
            return "Floating point overflow";
    }
    return "Invalid floating point operation";
}
}  // namespace

FloatError::FloatError(Kind kind) : UserError(FloatMessage(kind)), m_kind(kind) {}

// MessageFor is static, so it can run here before the base class and m_code are initialised.
InOutError::InOutError(int code) : UserError(MessageFor(code)), m_code(code) {}

std::string InOutError::MessageFor(int code)
{
    switch (code) {
        case 2:
            return "File not found";
        case 3:
            return "Invalid filename";
        case 4:
            return "Too many open files";
        case 5:
            return "File access denied";
        case 100:
            return "Read beyond end of file";
        case 101:
            return "Disk full";
        case 106:
            return "Invalid numeric input";
        default:
            // An unlisted code stays visible: 103 gives "I/O error 103".
            return "I/O error " + std::to_string(code);
    }
}

std::string ErrorBoxText(const std::string& message)
{
    // back() needs a non-empty string, hence the test order. The unsigned cast makes bytes above
    // 127 sort after "."; "?" gains a period, "!" does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace lambrika
