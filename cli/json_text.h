// JSON text for lambrika-solve's report: strings escaped, doubles with 17
// significant digits (enough to read back the same double).
#pragma once

#include <string>

namespace lambrika {

std::string JsonString(const std::string& s);
std::string JsonDouble(double d);

}  // namespace lambrika
