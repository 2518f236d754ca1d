#pragma once

#include "support/Sandbox.h"
#include "support/User.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <gtest/gtest.h>

namespace jarv::test {

/// What the floors below the frame need around them: a sandbox, a desktop, the options and a status line.
class TextTest : public testing::Test {
protected:
    TextTest() { TheStatusPanel = &status; }
    ~TextTest() override { TheStatusPanel = nullptr; }

    Sandbox sandbox;
    User user;
    Options options{sandbox.ProgramPath("Jarv")};
    StatusReporter status;
};

} // namespace jarv::test
