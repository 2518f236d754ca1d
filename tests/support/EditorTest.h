#pragma once

#include "support/Editor.h"

#include <gtest/gtest.h>

namespace jarv::test {

/// The fixture of every test that drives the whole editor.
class EditorTest : public testing::Test, public Editor {
public:
    using Editor::Run;
};

} // namespace jarv::test
