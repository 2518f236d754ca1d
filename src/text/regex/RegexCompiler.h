#pragma once

#include "text/files/Paths.h"

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace jarv {

/// One step of a compiled pattern. Unless it says otherwise, the one after it comes next.
struct RegexInstruction {
    enum class Op { Character, LineStart, LineEnd, WordStart, WordEnd, Jump, Fork, Accept };

    Op op;
    int preferred = 0;             ///< How far a jump or a fork leads.
    int fallback = 0;              ///< How far a fork leads when its preferred way fails.
    std::bitset<256> characters{}; ///< What `Character` takes.
};

using RegexCode = std::vector<RegexInstruction>;

/// Nothing when the pattern has an error. No loop in the code can go round without taking a character.
std::optional<RegexCode> RegexCompile(std::string_view pattern, CaseMode mode);

} // namespace jarv
