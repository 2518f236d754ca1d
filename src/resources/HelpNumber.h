#pragma once

#include <optional>

namespace jarv {

/// The number of a dialog. It names the dialog's help topic and the INI section that holds its position.
enum class HelpNumber {
    Find = 54,
    Replace = 55,
    GotoLine = 56,
    GotoBookmark = 57,
    ToolOptions = 58,
    MacroOptions = 59,
    ProjectOptions = 60,
    CompilerOptions = 61,
    ColourOptions = 63,
    EditorOptions = 64,
    FilterOptions = 65,
    KeyboardOptions = 66,
    NewKeymap = 67,
    EditKeymap = 68,
    TemplateOptions = 69,
    ExtensionOptions = 70,
    NewExtension = 71,
    EditExtension = 72,
    LoadMacro = 73,
    SaveMacro = 74,
    RepeatedPlayback = 75,
    DosCommandLine = 76,
    ProgramArguments = 77,
    OpenProject = 78,
    QuickConfiguration = 79,
    QuickSearch = 80,
    NewTemplate = 81,
    EditTemplate = 82,
    SpellOptions = 83,
    Spelling = 84,
    ExecuteScript = 85,
    UserInput = 86,
};

/// The context of a dialog's topic in the help file. A dialog without one is answered with the index.
std::optional<int> DialogHelpContext(HelpNumber number);

} // namespace jarv
