// An information file of any kind. What loads must be fit for use, can be saved, and then loads the same.

#include "editor/keys/KeymapFile.h"
#include "language/spelling/SpellDictionary.h"
#include "language/spelling/SpellRules.h"
#include "language/syntax/ExtensionProfile.h"
#include "language/templates/TemplateSet.h"
#include "macro/keys/KeyMacroFile.h"
#include "macro/menu/MacroMenuFile.h"
#include "support/Fuzzer.h"
#include "text/files/InfoFile.h"
#include "text/services/Options.h"
#include "tools/ToolsFile.h"

namespace jarv::fuzz {
namespace {

void Saved(bool saved)
{
    // For the formats where loading promises that saving works. The dictionary does without it,
    // because its refusal to save is a valid answer.
    Require(saved, "what was loaded can be saved");
}

// Each of these loads a file, uses what is in it, and saves it again. False when the file is refused.

bool RewriteKeymap(const std::string&)
{
    // Goes by name and not by path, so the path is ignored. The name has to agree with the
    // "Fuzz.BND" in the table of formats.
    const std::optional<KeyBindingMap> keymap = LoadKeymapFile("Fuzz");
    if (!keymap)
        return false;
    // Asks for the text of each binding in the last table, to see that the commands and keys that
    // were read can be shown.
    for (const KeyBinding& binding : keymap->Tables().back().bindings)
        keymap->BindingText(binding.command);
    Saved(SaveKeymapFile(*keymap, "Fuzz"));
    return true;
}

bool RewriteTemplates(const std::string& path)
{
    const std::optional<TemplateSet> set = TemplateSet::Load(path);
    if (!set)
        return false;
    // Holds for a keyword that occurs twice as well, since finding either entry will do.
    for (const TemplateEntry& entry : set->entries)
        Require(set->FindExpansion(entry.keyword), "every template is found");
    Saved(set->Save(path));
    return true;
}

bool RewriteProfile(const std::string& path)
{
    ExtensionSettings settings;
    if (!settings.Load(path))
        return false;
    // The file holds all the profile's special characters and keywords, so it makes a good text to scan.
    const ExtensionProfile profile(settings);
    const std::string content = ContentOf(path);
    // Starts at each byte in turn and not at each token, so the scanner also begins in the middle
    // of words and strings. The window of 30 bytes keeps a long file from costing its length
    // squared.
    for (std::string_view text = content; !text.empty(); text.remove_prefix(1)) {
        const std::string_view token = profile.NextToken(text.substr(0, 30)).text;
        // The token must start where the text starts and not be empty. Callers that step forward
        // by its length rely on both.
        Require(!token.empty() && token.data() == text.data(), "the scanner gets on");
    }
    Saved(settings.Save(path));
    return true;
}

bool RewriteDictionary(const std::string& path)
{
    SpellDictionary dictionary(path);
    if (!dictionary.Load())
        return false;
    // Lower case, a capital, and a first letter outside ASCII. A word may be refused, but one that
    // was added has to be accepted. On the second rewrite the words are there already, and adding
    // them again must not change the file.
    for (const char* word : {"apple", "Zebras", "\xE9lan"}) {
        dictionary.Suggest(word);
        Require(!dictionary.AddWord(word) || dictionary.Accepts(word, {}), "an added word is accepted");
    }
    // One that is damaged loads in part, and refuses to be saved.
    return dictionary.Save();
}

bool RewriteMacroMenu(const std::string&)
{
    const std::vector<MacroMenuEntry> entries = ReadMacroMenuFile();
    // More entries than this would leave some without a command of their own.
    Require(entries.size() <= MaxMacroMenuEntries, "every macro has a command");
    Saved(WriteMacroMenuFile(entries));
    return true;
}

bool RewriteKeyMacro(const std::string& path)
{
    const std::optional<KeyMacroEvents> events = ReadKeyMacroFile(path);
    if (events)
        Saved(WriteKeyMacroFile(path, *events));
    return events.has_value();
}

bool RewriteTools(const std::string&)
{
    // The reader gives a list for any file, so there is no refusal to pass on.
    Saved(WriteToolsFile(ReadToolsFile()));
    return true;
}

// One kind of information file: how to recognise it, where it lives, and how to make and rewrite
// it. The path handed to the functions is the one from Path(), and those whose files have a fixed
// place ignore it.
struct Format {
    InfoFileKind kind;
    const char* fileName;
    bool (*writeSample)(const std::string& path);
    bool (*rewrite)(const std::string& path);

    std::string Path() const { return TheOptions->Directory(ProgramDirectory::Configuration) + fileName; }
};

using Path = const std::string&;

// A new format needs a file name that its reader will look for, a sample for the seeds, and a
// rewrite that gives the same bytes when it is run twice.
const Format Formats[] = {
    {KeymapFileKind, "Fuzz.BND", [](Path) { return SaveKeymapFile(KeyBindingMap::Default(), "Fuzz"); },
     RewriteKeymap},
    {TemplateFileKind, "Fuzz.TPL",
     [](Path path) {
         return TemplateSet{.name = "C", .entries = {{"if", "if ()"}, {"do", "do {"}}}.Save(path);
     },
     RewriteTemplates},
    {ExtensionFileKind, "Fuzz.PRF",
     [](Path path) {
         return ExtensionSettings{.keywords = {"if", "While"}}.Save(path);
     },
     RewriteProfile},
    {DictionaryFileKind, "Fuzz.DIC",
     [](Path path) { return SpellDictionary(path).Save() && RewriteDictionary(path); }, RewriteDictionary},
    {MacroMenuFileKind, "JarvMac.INF",
     [](Path) {
         return WriteMacroMenuFile({{"&One", "one.mac"}});
     },
     RewriteMacroMenu},
    {KeyMacroFileKind, "Fuzz.MAC",
     [](Path path) {
         return WriteKeyMacroFile(path, {TypedCharacter{'a', Modifiers::Alt}, CommandId::Undo});
     },
     RewriteKeyMacro},
    {ToolFileKind, "JarvTool.INF", [](Path) { return WriteToolsFile({ToolRecord::ForProgram("make all")}); },
     RewriteTools},
};

/// A later version's keymap is left out, because it puts up a message box.
bool IsFor(const Format& format, const std::string& path)
{
    // The callback reads nothing, so only the header decides. The contents are left for the
    // rewrite to judge.
    const InfoFileResult header = ReadInfoFile(path, format.kind, [](ByteReader&, double) {});
    return header == InfoFileResult::Ok ||
           (header == InfoFileResult::NewerVersion && format.kind.name != KeymapFileKind.name);
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const Format& format : Formats) {
        // The sample is written to the place where Try later puts its input, and its bytes are the
        // seed.
        Require(format.writeSample(format.Path()), "a sample can be written");
        seeds.push_back(ContentOf(format.Path()));
    }
    // A real profile, much richer than the sample with its two keywords.
    seeds.push_back(InstalledFile("jConfig/JARVC.PRF"));
    return seeds;
}

void Try(std::string_view input)
{
    // Kept apart from the formats' own files, so that the header can be looked at before the input
    // replaces one of them.
    const std::string unsorted = Put(ScratchPath("input"), input);
    for (const Format& format : Formats) {
        // The input is put in place only for a format whose header fits. A refusal by the rewrite
        // is no error, and the next format is tried.
        if (!IsFor(format, unsorted) || !format.rewrite(Put(format.Path(), input)))
            continue;
        const std::string saved = ContentOf(format.Path());
        // The first rewrite may tidy up the input, so its result is not compared with that. The
        // second starts from a file the program wrote itself and must give the same bytes again.
        Require(format.rewrite(format.Path()) && ContentOf(format.Path()) == saved,
                "what was saved loads the same");
    }
}

} // namespace jarv::fuzz
