// The error reporter of the widget tests: a user error's message and the
// window its box would belong to are kept for the test to check; an internal fault fails the running test where it
// happens, with no box waiting for a click.
#pragma once

#include "ui/shell/error_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lambrika {

struct RecordingErrors : ErrorReporter {
    std::vector<std::string> messages;
    std::vector<QWidget*> owners;
    void Report(const std::string& message) override
    {
        messages.push_back(message);
        owners.push_back(boxOwner());
    }

protected:
    void ShowInternalFault(const std::string& what) override { ADD_FAILURE() << "internal fault: " << what; }
};

}  // namespace lambrika
