/*
 * Turns a Text value into its string through a switch generated from Strings.def, the same list
 * that generates the enumerators.
 */
#include "resources/StringTable.h"

namespace jarv {

std::string_view LoadMessage(Text entry)
{
    // An entry added to Strings.def gets its case here by itself. Two entries with the same number
    // would give duplicate case labels and not compile.
    switch (entry) {
#define JARV_TEXT(number, name, text)                                                                        \
    case Text::name:                                                                                         \
        return text;
#include "resources/Strings.def"
#undef JARV_TEXT
    }
    // Reached when a number without an entry was cast to Text; the result is then an empty view.
    return {};
}

} // namespace jarv
