#pragma once

#include "support/Drawing.h"
#include "support/Editor.h"
#include "text/services/Options.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace jarv::test {

using EditorStep = std::function<void(Editor&)>;
/// A command, run as a key would run it, or anything else that a user can do.
using Step = std::variant<CommandId, EditorStep>;

/// As `User::Press`.
Step Keys(std::string chords);
/// As `User::Type`.
Step Typed(std::string text);

/// Options and keymap flags that a row sets hold for that row only.
template <typename Value>
Step Option(Value OptionValues::*option, std::type_identity_t<Value> value)
{
    return [=](Editor&) { TheOptions->*option = value; };
}
/// Clears "Key press removes mark" and "Cut/copy removes mark".
Step LastingMarks();

/// One row of a table of edits. The texts are drawings, as Drawing.h describes them.
struct EditCase {
    std::string before;
    std::vector<Step> steps;
    std::string after;
    std::optional<std::string> status = {};    ///< The status line afterwards.
    std::optional<std::string> clipboard = {}; ///< As other programs see it afterwards.
};

/// Plays each row on a file of that name. Also checks for each that a row which changes the text leaves the
/// document modified, that Undo leads back to where it started and Redo to where it ended, and that on a
/// read-only document the same steps are refused and change nothing.
void RunEditCases(Editor& editor, const std::vector<EditCase>& cases, std::string_view fileName = "case.txt");

} // namespace jarv::test
