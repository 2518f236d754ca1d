/*
 * Fills a sandbox with files, options, macros, tools and scripts drawn by dice, and supplies paths
 * and texts for the monkey to use. Rearrange lays out everything except scripts before each start
 * of the editor, while DisturbFile and NewScript write single files as it runs. All choices come
 * from the shared Dice, so the order of the draws decides what is made.
 */
#include "support/monkey/Playground.h"

#include "kit/system/KitProfile.h"
#include "macro/keys/KeyMacroFile.h"
#include "macro/menu/MacroMenuFile.h"
#include "text/services/Options.h"
#include "tools/ToolsFile.h"

#include <filesystem>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// ContentFor goes by these names, so a renamed entry falls back to plain prose. The last one
// carries blanks, an ampersand and a percent sign into every place that shows or passes on a path.
constexpr std::string_view Files[] = {"main.c",   "main.h",   "main.err",      "long.cpp",
                                      "wide.txt", "dos.txt",  "nuls.bin",      "cut.txt",
                                      "empty",    "main.mak", "sub/a b & %s.c"};

// No phrase may be empty, because WriteMacrosAndTools takes the first character of one. None holds
// a line break either, so Prose yields exactly the lines asked for. Blanks are repeated to be
// drawn more often.
constexpr std::string_view Phrases[] = {"int",
                                        "main",
                                        "x",
                                        "the",
                                        "speling",
                                        "if (x) {",
                                        "while",
                                        "for",
                                        "{",
                                        "}",
                                        "(",
                                        ")",
                                        "[]",
                                        ";",
                                        "/*",
                                        "*/",
                                        "//",
                                        "\"",
                                        "'",
                                        "\\",
                                        " ",
                                        " ",
                                        " ",
                                        "   ",
                                        "\t",
                                        "\t\t",
                                        "0x1F",
                                        "\xE9\xFF",
                                        "%s%n",
                                        "#include \"main.h\"",
                                        "void f(int a)",
                                        "main.c:3:1: error: "};

// Typed into any field, whatever it expects: 2147483647 is the largest 32-bit int, 99999999999
// does not fit in one, and "(x|" is an unclosed pattern.
constexpr std::string_view Texts[] = {
    "",        " ",          "0",   "1",           "3",          "9",           "40", "1023",
    "65536",   "2147483647", "-1",  "x",           "int",        "the",         "c",  "cpp",
    "main.c",  "sub",        "*.c", "99999999999", "^",          "$",           ".*", "[a-z]+",
    "(x|",     "x*",         "\\",  "\t",          "%s",         "%s %n %d",    "&",  "$File",
    "$Line $", "/bin/true",  "\"",  "a|*.c|",      "one\ntwo\n", "\xE2\x82\xAC"};

/// A '#' stands for a number, a '@' for a file.
constexpr std::string_view Statements[] = {"set_line_pos(#);",
                                           "set_column_pos(#);",
                                           "put_char(#);",
                                           "put_number(get_char(c));",
                                           "insert_line(s);",
                                           "get_line(s, #);",
                                           "put_string(\"%s\\n\\t%d\", s, #);",
                                           "message(\"%s\", s);",
                                           "open_file(\"@\", #);",
                                           "read_file(\"@\");",
                                           "set_file_name(\"@\");",
                                           "set_find_text(s);",
                                           "set_replace_text(\"$Word\");",
                                           "user_input(\"?\", s);",
                                           "spawn(\"/bin/true\", \"\", #);",
                                           "chdir(\"sub\");",
                                           "yield();",
                                           "yield();",
                                           "no_such_function();"};

// The last entry is an expression with the value -1.
constexpr std::string_view Numbers[] = {"0", "1", "2", "9", "10", "65", "500", "1023", "32767", "0 - 1"};

// Every key of an entry draws from the same odd values. A section may have several entries, as
// "Editor Options" does for numbers and for switches.
struct Setting {
    std::string_view section;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> oddValues;
};

std::vector<Setting> Settings()
{
    // The sv suffix makes this a vector of string_view, the type that oddValues needs.
    const std::vector numbers = {"0"sv, "1"sv,  "2"sv,    "3"sv,     "4"sv,          "8"sv,
                                 "9"sv, "-1"sv, "1000"sv, "32767"sv, "2147483647"sv, "-2147483648"sv};
    // Switches get only 0 or 1. The patterns include "x*", which matches nothing at all, and the
    // unclosed "((".
    return {
        {"Editor Options",
         {"TabSize", "WrapColumn", "BackupInterval", "DisplayMode", "SmartBraceMode"},
         numbers},
        {"Editor Options",
         {"FileRead", "FileWrite", "OEMRead", "OEMWrite", "LineWrap", "FileTrim", "MultipleCopies",
          "HasMargin", "UseTabs", "InsertMode", "InsertAfterCursor", "RestoreSize", "PrintFilter",
          "PromptOnFileOpen"},
         {"0", "1"}},
        {"Keyboard Options", {"BriefCursor", "AllowAlt", "AllowControl"}, {"0", "1"}},
        {"Mouse Options", {"MouseMark1", "MouseMark2", "MouseMark3"}, numbers},
        {"Font Details", {"Height", "Width", "Weight", "Family"}, numbers},
        {"RegularExpress", {"Lines", "Errors", "Functions"}, {"", "", "^", "x*", "[0-9]+", "(("}},
    };
}

CommandId AnyCommand(Dice& dice)
{
    return dice.Pick(NamedCommands()).id;
}

} // namespace

// The sandbox is set up before this body runs and must hold both programs, as resize_file throws
// for a missing file.
Playground::Playground(Dice& dice) : dice_(dice)
{
    // Too large to be opened by chance, and never run here.
    for (const char* program : {"Jarv", "jStdErr"})
        fs::resize_file(sandbox_.ProgramPath(program), 0);
}

void Playground::Rearrange()
{
    // A script's chdir may have moved the process elsewhere, so each arrangement returns to the
    // sandbox. Files that are not in the list, such as a saved new.c, stay as they are.
    fs::current_path(sandbox_.Path(""));
    for (const std::string_view name : Files)
        sandbox_.Write(name, ContentFor(name));
    // The options go first, since WriteMacrosAndTools builds its Options from the same program and
    // asks them for the macro directory.
    WriteOptions();
    WriteMacrosAndTools();
}

std::string Playground::AnyFile()
{
    // One path in ten is none of the files laid out: new.c is not written here, none/new names a
    // directory that is not made here, and sub is itself a directory.
    return sandbox_.Path(dice_.OneIn(10) ? dice_.Pick({"new.c"sv, "none/new"sv, "sub"sv})
                                         : dice_.Pick(Files));
}

std::string Playground::DisturbFile()
{
    const std::string_view name = dice_.Pick(Files);
    // Removing a file that is already gone does no harm, as remove then just returns false.
    // Otherwise one write in three uses the content meant for a name drawn anew, so main.c may get
    // that of nuls.bin.
    if (dice_.OneIn(5))
        fs::remove(sandbox_.Path(name));
    else
        sandbox_.Write(name, ContentFor(dice_.OneIn(3) ? dice_.Pick(Files) : name));
    return sandbox_.Path(name);
}

std::string Playground::NewScript()
{
    // Declares what the statements rely on: s and c are used by them, and i by the loops added
    // below.
    std::string script = "int main() { string s = \"x\"; char c; int i;\n";
    // The loop in front of a statement runs three times and so cannot keep a script going for
    // ever.
    for (int count = dice_.Between(1, 12); count > 0; --count)
        script += (dice_.OneIn(6) ? "for (i = 0; i < 3; i++) " : "") + Statement() + '\n';
    // Each script replaces the one before, so only the latest can be run.
    sandbox_.Write(sandbox_.ProgramPath("jScript/play.jm"), script + "}\n");
    return "play.jm $File";
}

std::string Playground::AnyText()
{
    // Lengths run from 81 to 1100 characters, far longer than the entries of Texts.
    if (dice_.OneIn(20))
        return std::string(dice_.Pick({81, 300, 1100}), 'w');
    return dice_.OneIn(10) ? AnyFile() : std::string(dice_.Pick(Texts));
}

std::string Playground::Prose(int lines)
{
    std::string text;
    for (; lines > 0; --lines, text += '\n') {
        // Phrases are joined with nothing between them, so "int" and "main" give "intmain" unless
        // a blank is drawn. A count of 0 leaves an empty line.
        for (int count = dice_.Below(10); count > 0; --count)
            text += dice_.Pick(Phrases);
    }
    return text;
}

std::string Playground::ContentFor(std::string_view name)
{
    if (name == "empty")
        return "";
    if (name == "long.cpp")
        return Prose(600);

    // Names without a case of their own, such as main.c and main.mak, get just this prose.
    const std::string start = Prose(dice_.Below(20));
    if (name == "main.err")
        return start +
               "main.c:2:1: error: x\nmain.h:900: warning: y\nnone.c(7) : error z\nlong.cpp:0: error\n";
    // Ends without a line break, so the long last line is also an unfinished one.
    if (name == "wide.txt")
        return start + std::string(1000, '\t') + "x\n" + std::string(dice_.Pick({1020, 1022, 3000}), 'w');
    // Mixes three line ends: CR LF, a lone CR, and the LF of the prose.
    if (name == "dos.txt")
        return "one\r\n\ttwo\r\n\r\nthree\r" + start;
    // The zero is added as a character, because in a string literal it would end the text and be
    // lost.
    if (name == "nuls.bin")
        return start + '\0' + "\x01\x7F\x80\n";
    // Text follows the character 0x1A, which DOS programs took for the end of a file.
    return name == "cut.txt" ? start + "\x1Amore\n" : start;
}

std::string Playground::Statement()
{
    if (dice_.OneIn(2))
        return std::string(CommandName(AnyCommand(dice_))) + "();";

    std::string statement;
    // Each mark is drawn separately, so open_file("@", #); may become open_file with the path of
    // main.c and 10. What is put in is not searched for marks again.
    for (const char character : dice_.Pick(Statements)) {
        if (character == '#')
            statement += dice_.Pick(Numbers);
        else if (character == '@')
            statement += AnyFile();
        else
            statement += character;
    }
    return statement;
}

void Playground::WriteOptions()
{
    KitProfile profile(sandbox_.ProgramPath("Jarv.INI"));
    for (const auto& [section, keys, oddValues] : Settings()) {
        // About half of the keys are written with an empty value instead of an odd one.
        for (const std::string_view key : keys)
            profile.Write(section, key, dice_.OneIn(2) ? dice_.Pick(oddValues) : "");
    }
    // Stands after the loop to override the value drawn there: FileRead is "1" in seven cases of
    // eight, where the loop would often leave it "0" or empty.
    profile.Write("Editor Options", "FileRead", dice_.OneIn(8) ? "0" : "1");
    profile.Write("Project", "Current", dice_.OneIn(2) ? sandbox_.Path("main.mak") : "");
    // Puts the profile on disk before anything else reads it.
    profile.Flush();
}

void Playground::WriteMacrosAndTools()
{
    const Options options(ProgramFile());
    std::vector<MacroMenuEntry> menu;
    std::vector<ToolRecord> tools;
    // The count may be 0, which leaves both lists empty. It runs downwards, so 3 gives M3, M2 and
    // M1.
    for (int count = dice_.Below(MaxTools + 1); count > 0; --count) {
        KeyMacroEvents events;
        for (int length = dice_.Between(1, 8); length > 0; --length) {
            // One event in four types a character, such as the 'm' of "main"; the others run a
            // command.
            if (dice_.OneIn(4))
                events.emplace_back(TypedCharacter{dice_.Pick(Phrases).front(), Modifiers::None});
            else
                events.emplace_back(AnyCommand(dice_));
        }
        // One name serves the macro file, its menu entry and the tool.
        const std::string name = "M" + std::to_string(count);
        menu.push_back({name, options.Directory(ProgramDirectory::Macros) + name + ".MAC"});
        WriteKeyMacroFile(menu.back().macroFile, events);

        // The program does nothing and exits at once, so only the editor's own handling of tools
        // is exercised.
        tools.push_back({.saveFirst = dice_.OneIn(2),
                         .askArguments = dice_.OneIn(2),
                         .program = "/bin/true",
                         .menuText = name,
                         .arguments = "$File $Word"});
    }
    // Both files are written even when the lists are empty, so that no entries of an earlier
    // arrangement remain.
    WriteMacroMenuFile(menu);
    WriteToolsFile(tools);
}

} // namespace jarv::test
