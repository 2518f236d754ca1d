#pragma once

#include "language/spelling/SpellRules.h"

#include <string>
#include <string_view>

namespace jarv {

/// The dictionary that takes the user's own words.
inline constexpr std::string_view CustomDictionaryName = "JarvCust.dic";

/// The spelling section of the INI file.
struct SpellSettings {
    std::string dictionary; ///< The name of a file in the spelling directory.
    bool html = true;       ///< Lets e-mail addresses and Internet strings pass.
    SpellRules rules;
    bool underscore = false; ///< Only stored.

    static SpellSettings Read();
    void Write() const;
};

} // namespace jarv
