// How lambrika-solve says why it stopped: one line on stderr and the exit
// status that goes with it, for every mode.
#pragma once

#include <exception>
#include <iosfwd>
#include <string>

namespace lambrika {

enum class Stop {
    Refused,  // the command line or the set it asks for: status 2
    File,     // a file or the standard output that cannot be read or written: status 1
};

// Prints "lambrika-solve: " and the message, and returns the exit status of
// `stop`.
int PrintStop(std::ostream& err, Stop stop, const std::string& message);

// A file stop: "lambrika-solve: FILE: REASON", the file as it was named.
int PrintFileStop(std::ostream& err, const std::string& file, const std::string& reason);

// The reason of a failed read or write in words: the system's own for a
// FileError ("No space left on device"), else the error's text ("Invalid
// numeric input").
std::string FileStopReason(const std::exception& error);

}  // namespace lambrika
