#pragma once

namespace jarv {

class CommandTable;
class SpellChecker;

/// Spelling, and the options of colours, profiles, templates and spelling.
void BindLanguageCommands(CommandTable& table, SpellChecker& checker);

} // namespace jarv
