// How lambrika-solve says why it stopped: one line on stderr and the exit
// status that goes with it, for every mode.
#pragma once

#include <iosfwd>
#include <string>

namespace lambrika {

enum class Stop {
    Refused,        // the command line or the set it asks for: "lambrika-solve: " and the reason, status 2
    ParameterFile,  // --open or --save: the message as the error box words it (a full stop), status 1
    File,           // a picture or a set's file: the message as it is, status 1
};

// Prints the message in the form of `stop` and returns the exit status.
int PrintStop(std::ostream& err, Stop stop, const std::string& message);

}  // namespace lambrika
