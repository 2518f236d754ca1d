#pragma once

#include "support/Sandbox.h"

#include <string>
#include <vector>

namespace jarv::test {

/// Has halibut write a WinHelp file with a chapter for each keyword, which says "All about <keyword>." Gives
/// its complete path.
std::string MakeWinHelpFile(const Sandbox& sandbox, std::string_view name, const std::string& title,
                            const std::vector<std::string>& keywords);

} // namespace jarv::test
