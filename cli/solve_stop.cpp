#include "cli/solve_stop.h"

#include "core/errors.h"

#include <ostream>

namespace lambrika {

int PrintStop(std::ostream& err, Stop stop, const std::string& message)
{
    switch (stop) {
        case Stop::Refused:
            err << "lambrika-solve: " << message << "\n";
            return 2;
        case Stop::ParameterFile:
            err << ErrorBoxText(message) << "\n";
            return 1;
        case Stop::File:
            break;
    }
    err << message << "\n";
    return 1;
}

}  // namespace lambrika
