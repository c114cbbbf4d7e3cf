/*
 * Turns the reason a run stops into one line on err and the exit status the caller returns.
 * PrintFileStop goes through PrintStop, so the prefix and the status are decided there.
 */
#include "cli/solve_stop.h"

#include "io/file_access.h"

#include <ostream>

namespace lambrika {

int PrintStop(std::ostream& err, Stop stop, const std::string& message)
{
    err << "lambrika-solve: " << message << "\n";
    return stop == Stop::Refused ? 2 : 1;
}

int PrintFileStop(std::ostream& err, const std::string& file, const std::string& reason)
{
    return PrintStop(err, Stop::File, file + ": " + reason);
}

std::string FileStopReason(const std::exception& error)
{
    // A pointer cast gives null for any other exception, which then falls through to what().
    if (const auto* file = dynamic_cast<const FileError*>(&error))
        return SystemErrorText(file->systemError());
    return error.what();
}

}  // namespace lambrika
