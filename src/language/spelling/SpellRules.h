#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace jarv {

/// What is accepted beyond the words that a dictionary holds.
struct SpellRules {
    bool english = false;  ///< Possessives and suffixes.
    bool numbers = true;   ///< Any word with a digit in it.
    bool capitals = true;  ///< A word all in capitals, when it is known in lower case.
    bool character = true; ///< Any single character.

    /// `isListed` tells whether the dictionary holds exactly that word.
    bool Accepts(std::string_view word, const std::function<bool(std::string_view)>& isListed) const;
};

/// Five characters that are the same for words that sound alike.
std::string PhoneticKey(std::string_view word);

} // namespace jarv
