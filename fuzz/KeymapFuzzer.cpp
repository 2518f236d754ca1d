// A text that is read both as an exported keymap and as prefix.dat.

#include "editor/keys/KeymapFile.h"
#include "editor/keys/KeymapText.h"
#include "support/Fuzzer.h"
#include "text/services/Options.h"

namespace jarv::fuzz {
namespace {

// Loads the text as the prefix table and binds one probe key under each prefix it offers, all in
// one keymap. A binding may be refused only when the probe is itself a prefix by then, or is the
// very prefix being bound.
void CheckPrefixes(std::string_view text)
{
    Put(TheOptions->Directory(ProgramDirectory::Configuration) + "prefix.dat", text);
    const PrefixKeyTable prefixes = PrefixKeyTable::Load();
    constexpr KeyStroke probe{Key::F1};
    KeyBindingMap keymap;
    for (const PrefixKeyTable::Entry& entry : prefixes.Entries()) {
        // The text is not compared with anything. The call is there so that every loaded stroke is
        // turned into text once.
        prefixes.PrefixText(entry.stroke);
        // Once the probe leads a table of its own, it can no longer be bound without a prefix.
        const bool probeTaken =
            entry.stroke == probe || (entry.stroke == NoPrefix && keymap.IsPrefixKey(probe));
        Require(keymap.BindKey(entry.stroke, {probe, CommandId::HelpIndex}) || probeTaken,
                "a keymap has room for every prefix that is offered");
    }
}

// Takes its keymap by value, because the key translation at the end works on this copy and not on
// the caller's.
void CheckKeymap(KeyBindingMap keymap)
{
    const std::string exported = ExportKeymapText(keymap);
    const std::optional<KeyBindingMap> imported = ImportKeymapText(exported);
    // Compares text with text: exporting what was imported must give the same bytes again.
    Require(imported && ExportKeymapText(*imported) == exported, "an export is imported as it was");

    Require(SaveKeymapFile(keymap, "Fuzz"), "an imported keymap can be saved");
    const std::optional<KeyBindingMap> loaded = LoadKeymapFile("Fuzz");
    Require(loaded && loaded->Tables() == keymap.Tables(), "a saved keymap loads as it was");

    for (const KeymapTable& table : loaded->Tables()) {
        for (const KeyBinding& binding : table.bindings) {
            Require(imported->LookupInTable(table.prefix, binding.stroke) ==
                        keymap.LookupInTable(table.prefix, binding.stroke),
                    "a key does the same after an export");
            keymap.BindingText(binding.command);
            // Plays the binding as typed, prefix first and then the key. The prefix is cleared
            // afterwards so that nothing pending is carried into the next binding.
            keymap.TranslateKey(table.prefix);
            keymap.TranslateKey(binding.stroke);
            keymap.ClearPrefix();
        }
    }
}

} // namespace

std::vector<std::string> Seeds()
{
    KeyBindingMap small;
    Require(small.BindKey(NoPrefix, {{Key::F1}, CommandId::HelpIndex}) &&
                small.BindKey({Key::Home, Modifiers::Ctrl}, {{Key::End, Modifiers::Shift}, CommandId::Undo}),
            "keys can be bound");
    // The small keymap holds one binding without a prefix and one behind Ctrl+Home, and the
    // installed file seeds the other format.
    return {ExportKeymapText(KeyBindingMap::Default()), ExportKeymapText(small),
            InstalledFile("jConfig/prefix.dat")};
}

void Try(std::string_view input)
{
    CheckPrefixes(input);
    // Most arbitrary texts are no keymap, so a refused import is a normal end and not a finding.
    if (const std::optional<KeyBindingMap> keymap = ImportKeymapText(input))
        CheckKeymap(*keymap);
}

} // namespace jarv::fuzz
