#pragma once

#include "editor/keys/KeyStroke.h"

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The prefix keys that have names. The first is always "(None)".
class PrefixKeyTable {
public:
    struct Entry {
        std::string name;
        KeyStroke stroke;
    };

    /// From prefix.dat in the configuration directory, if it is there.
    static PrefixKeyTable Load();

    const std::vector<Entry>& Entries() const { return entries_; }

    /// What a menu shows in front of the second key: the name and a blank, or nothing.
    std::string PrefixText(KeyStroke prefix) const;

private:
    std::vector<Entry> entries_{{"(None)", NoPrefix}};
};

} // namespace jarv
