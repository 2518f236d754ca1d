/*
 * Maps dialogs to their contexts in the help file through a fixed table.
 */
#include "resources/HelpNumber.h"

#include <utility>

namespace jarv {
namespace {

using enum HelpNumber;

// The order of rows is free, as the lookup is linear. LoadMacro, SaveMacro and OpenProject carry
// the same contexts as their menu items in MenuHelp.cpp, so a change to one of these numbers
// belongs in both tables.
constexpr std::pair<HelpNumber, int> Contexts[] = {
    {Find, 62465},
    {Replace, 62466},
    {GotoLine, 58385},
    {GotoBookmark, 58386},
    {ToolOptions, 56328},
    {MacroOptions, 59399},
    {ProjectOptions, 52268},
    {CompilerOptions, 52269},
    {ColourOptions, 51204},
    {EditorOptions, 52299},
    {FilterOptions, 53271},
    {KeyboardOptions, 63505},
    {NewKeymap, 63512},
    {EditKeymap, 63513},
    {TemplateOptions, 51207},
    {ExtensionOptions, 52231},
    {NewExtension, 52244},
    {EditExtension, 52245},
    {LoadMacro, 59393},
    {SaveMacro, 59394},
    {RepeatedPlayback, 53275},
    {DosCommandLine, 53278},
    {ProgramArguments, 53282},
    {OpenProject, 56324},
    {QuickConfiguration, 54282},
    {NewTemplate, 51218},
    {EditTemplate, 51217},
    {SpellOptions, 52307},
    {Spelling, 53289},
    {ExecuteScript, 53295},
    {UserInput, 53296},
};

} // namespace

std::optional<int> DialogHelpContext(HelpNumber number)
{
    for (const auto& [dialog, context] : Contexts) {
        if (dialog == number)
            return context;
    }
    // QuickSearch is the one dialog that has no row and ends here.
    return std::nullopt;
}

} // namespace jarv
