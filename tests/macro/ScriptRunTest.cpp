/*
 * Runs scripts inside the editor, through the same dialog a user would use, and checks their
 * effect on documents, status line and output window. The fixture writes the script, queues a
 * handler that fills in and confirms the dialog, and then triggers the command. Handlers for
 * further dialogs are queued between those two steps, in the order in which the dialogs will
 * appear. Afterwards a test reads the document text, or the warnings and errors listed in the
 * Standard Output window.
 */
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/keys/KeyBindingMap.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/KitMdi.h"
#include "resources/dialogs/MacroDialogs.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"
#include "tools/output/OutputWindow.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using test::DialogDriver;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view DialogTitle = "Execute Macro Script";

class ScriptRunTest : public test::EditorTest {
protected:
    std::string WriteScript(std::string_view name, const std::string& body)
    {
        return sandbox.Write(sandbox.ProgramPath("jScript/") + std::string(name),
                             "int main() {\n" + body + "\n}\n");
    }

    /// Further dialogs are to be expected between this and `Execute`.
    void Prepare(const std::string& body, const std::string& arguments = "")
    {
        WriteScript("s.jm", body);
        // `arguments` is captured by value because the handler runs later, in Execute, when this
        // call has already returned. It is appended directly to the name and so needs a leading
        // blank, as in " $File".
        user.ExpectDialog(DialogTitle, [arguments](DialogDriver& dialog) {
            dialog.Fill(ScriptControl::CommandLine, "s.jm" + arguments);
            dialog.Click(ScriptControl::Run);
        });
    }

    void Execute() { Run(CommandId::MacroExecuteScript); }

    void RunScript(const std::string& body, const std::string& arguments = "")
    {
        Prepare(body, arguments);
        Execute();
    }

    /// The lines of the Standard Output window below its banner.
    std::vector<std::string> Output()
    {
        // Without such a window the result is empty, so an empty list also stands for a run that
        // reported nothing.
        for (MdiChildWindow* window : Frame().ChildWindows())
            if (window->Kind() == WindowKind::StandardOutput) {
                const auto lines = static_cast<OutputWindow*>(window)->Lines();
                // Skips the four banner lines, so the window must hold at least that many.
                return {lines.begin() + 4, lines.end()};
            }
        return {};
    }
};

TEST_F(ScriptRunTest, BuiltInsAndCommandsWorkOnTheDocument)
{
    const std::string extra = sandbox.Write("extra.txt", "more\n");
    // Positions set by scripts count from 0, while $Line counts from 1. The sum that prints 206 is
    // 2 for the column, 101 for the 'e' as result, 101 again from a, and 2 for the line count,
    // with a read before get_line_count changes it. LineDelete(x++) deletes the line but returns
    // -1 and leaves x at 0, so a command's arguments are not evaluated.
    const struct {
        std::string body;
        std::string text;
    } cases[] = {
        {R"(put_char('<'); put_number(0 - 5); put_string("%d %s%5d%s>", 1, "x", 2);)", "<-51 x2d>one\ntwo\n"},
        {R"(put_string("[\%6s]\%-3d|\%.1s", "ab", 5, "xy");)", "[\\    ab]\\5  |\\xone\ntwo\n"},
        {R"(set_line_pos(1); insert_line("new"); put_char('!');)", "one\nnew!\ntwo\n"},
        {R"(string s; GET_LINE(s, 1); put_string(s); get_line(s); put_string("[%s]", s);)",
         "two[twoone]one\ntwo\n"},
        {R"(set_line_pos(1); set_column_pos(2); char c;
            put_string("%d %d %d %d %c", get_line_count(n), get_line_pos(l), get_column_pos(x), get_char(c), c);)",
         "one\ntw2 1 2 111 oo\n"},
        {R"(set_line_pos(1); set_column_pos(1);
            put_string("%d %d %d %d", get_line_count(), get_line_pos(), get_column_pos(), get_char());)",
         "one\nt2 1 1 119wo\n"},
        {"put_number(set_column_pos(2) + get_char(a, b) + a + get_line_count(a, b)); put_char(0);",
         "on206e\ntwo\n"},
        {"put_number(LineDelete(x++)); put_number(x); MoveLineEnd(); put_char('.');", "-10two.\n"},
        {R"(set_find_text("tw"); set_replace_text("zo"); ReplaceNext();)", "one\nzoo\n"},
        {R"(put_string("%d%d", set_find_text(""), set_replace_text("")); set_find_text("tw"); ReplaceNext();)",
         "00one\no\n"},
        {R"(for (i = 0; i < 2; i++) { put_string("$FileBase:$Line "); MoveLineDown(); MoveLineHome(); })",
         "a:1 one\na:2 two\n"},
        {R"(get_line_count(n); for (i = 0; i < n; i++) { set_line_pos(i); set_column_pos(0); put_number(i); })",
         "0one\n1two\n"},
        {"read_file(\"" + extra + "\");", "more\none\ntwo\n"},
        {R"(string s = "s.jm"; put_number(locate_file("none")); put_number(locate_file(s, 0)); put_string(s);)",
         "01" + sandbox.ProgramPath("jScript/s.jm") + "one\ntwo\n"},
    };
    for (const auto& [body, text] : cases) {
        Open("a.txt", "one\ntwo\n");
        RunScript(body);
        EXPECT_EQ(DocumentText(), text) << body;
        // One window means that no output window was opened beside the document.
        EXPECT_EQ(WindowTitles().size(), 1u) << body;
        EXPECT_THAT(Output(), IsEmpty()) << body;
        // Dropping the changes first lets the document close without unsaved text, so the next
        // case starts from a new a.txt.
        Doc().DiscardChanges();
        Run(CommandId::FileClose);
    }
}

TEST_F(ScriptRunTest, OpensRenamesAndSavesFiles)
{
    const std::string other = sandbox.Write("other.txt", "1\n2\n");
    // No document is opened beforehand, so the editor has to be started explicitly.
    Start();
    const std::string directory = CurrentDirectory();
    // The 2 passed to open_file is a line counted from 1, so the x lands before "2". The script
    // runs in the jScript directory; chdir("..") moves it up to the program directory, and the new
    // name is saved there without its "/none/" part.
    RunScript(
        R"(open_file(argv[1], 2); put_char('x'); chdir(".."); set_file_name("/none/copy.txt"); FileSave();)",
        " " + other);

    EXPECT_EQ(sandbox.Read(sandbox.ProgramPath("copy.txt")), "1\nx2\n");
    EXPECT_EQ(sandbox.Read("other.txt"), "1\n2\n");
    EXPECT_THAT(ActiveTitle(), HasSubstr("copy.txt"));
    // The script's chdir lasts no longer than the run.
    EXPECT_EQ(CurrentDirectory(), directory);
}

TEST_F(ScriptRunTest, WarningsAreListedAndTheRunGoesOn)
{
    Open("a.txt", "");
    // Taken before the run, because the output window is the active one afterwards.
    Document& document = Doc();
    // Command names are case-sensitive, so filesave is unknown although FileSave works, and a
    // script cannot start another through MacroExecuteScript. The last call shows that the run
    // goes on after five warnings.
    RunScript("filesave();\nMacroExecuteScript();\nput_char();\nput_string(1);\nopen_file(\"none\");\nput_"
              "char('x');",
              " $File");

    const std::string file = "WARNING: File: " + sandbox.ProgramPath("jScript/s.jm");
    EXPECT_THAT(Output(),
                ElementsAre(file + " Type: 'Funtion' Value: 'filesave' Line: 2 Column: 9",
                            "Reason: Call to an unknown function!", "",
                            file + " Type: 'Funtion' Value: 'MacroExecuteScript' Line: 3 Column: 19",
                            "Reason: Call to an unknown function!", "",
                            file + " Type: 'Funtion' Value: 'put_char' Line: 4 Column: 9",
                            "Reason: Bad number of arguments supplied in macro function call!", "",
                            file + " Type: 'Expression' Line: 5 Column: 12",
                            "Reason: Bad argument/format string passed to 'put_string' function!", "",
                            file + " Type: 'Expression' Line: 6 Column: 16",
                            "Reason: Unexpected error opening the 'none' file.", ""));
    EXPECT_EQ(document.LineAt(LineNumber{0}).Text(), "x");
    EXPECT_EQ(Frame().ActiveWindow()->Kind(), WindowKind::StandardOutput);
    // The status line shows the command line as typed, with $File unexpanded.
    EXPECT_EQ(StatusLine(), "Error executing 's.jm $File' macro script file");

    // The second run lists its own error alone, so the earlier warnings have been cleared from the
    // window.
    RunScript("x = ;");
    EXPECT_THAT(Output(), ElementsAre("x = ;", "    ^", "File: s.jm  Line: 0002:  Reason: 'parse error' "));
}

TEST_F(ScriptRunTest, AReadOnlyDocumentIsNotChanged)
{
    Open("a.txt", "one\n");
    Run(CommandId::FileReadOnlySet);
    // The final message checks that the read-only notice keeps the status line.
    RunScript(R"(put_char('x'); put_number(1); put_string("x"); insert_line("x"); read_file("s.jm");
                 set_file_name("b.txt"); message("unseen");)");
    EXPECT_EQ(DocumentText(), "one\n");
    EXPECT_EQ(Doc().File().ShortName(), "a.txt");
    EXPECT_THAT(StatusLine(), HasSubstr("'Read Only'"));
}

TEST_F(ScriptRunTest, TheFirstMessageHoldsTheStatusLine)
{
    Open("a.txt", "");
    Document& document = Doc();
    // Later calls are ignored but still return 1, even without an argument, hence the sum of 2.
    RunScript(R"(message("%d files", 3); message("later"); put_number(message() + message(""));)");
    EXPECT_EQ(StatusLine(), "3 files");
    EXPECT_EQ(document.LineAt(LineNumber{0}).Text(), "2");
}

TEST_F(ScriptRunTest, UserInput)
{
    using namespace UserInputControl;
    Open("a.txt", "");
    // Canceling returns 0 and keeps "old". In the third call the empty prompt disables the first
    // answer, s becomes empty, and "7 up" is stored as the number 7. With one question the prompt
    // appears as written, while the form with two expands $FileBase to a.
    Prepare(R"(string s = "old";
               put_string("%d %s|", user_input("Name?", s), s);
               put_string("%d %s %d|", user_input("Name?", s), s, 0 + s);
               put_string("%d %s %d|", user_input("", s, "Count?", n), s, n);
               char c = 'Q'; user_input("$FileBase?", s); user_input("$FileBase?", s, c, n);)");
    user.ExpectDialog("User Input", [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(Prompt), "Name?");
        dialog.Fill(UserInputControl::Answer, "dropped");
        dialog.Click(DialogButton::Cancel);
    });
    // The line break confirms the dialog, so no button has to be clicked.
    user.ExpectDialog("User Input", [this](DialogDriver&) { user.Type("42\n"); });
    user.ExpectDialog("User Input", [this](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(UserInputControl::Answer));
        EXPECT_EQ(dialog.FocusedControl(), SecondAnswer);
        user.Type("7 up\n");
    });
    user.ExpectDialog("User Input", [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(Prompt), "$FileBase?");
        dialog.Click(DialogButton::Cancel);
    });
    user.ExpectDialog("User Input", [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(Prompt), "a?");
        EXPECT_EQ(dialog.TextOf(SecondPrompt), "Q");
        EXPECT_TRUE(dialog.IsEnabled(SecondAnswer));
        dialog.Click(DialogButton::Cancel);
    });
    Execute();
    EXPECT_EQ(DocumentText(), "0 old|1 42 42|1  7|\n");
}

TEST_F(ScriptRunTest, SpawnPassesVariablesAsLiteralText)
{
    const std::string name = "a;touch hit $(touch hit).txt";
    Open(name, "");
    // The semicolon before pwd is part of the script's text and separates two commands, whereas
    // those in the file name must reach echo as plain characters.
    RunScript("spawn(\"echo $File; pwd\", \"" + sandbox.Path("") + "\", 18);");
    // The spawned command delivers its output after the script has ended, so the test waits for
    // the first lines.
    user.WaitUntil([this] { return !Output().empty(); });

    EXPECT_THAT(Output(), Contains(name));
    EXPECT_THAT(Output(), Contains(CurrentDirectory()));
    // The file would exist if the shell had run either touch in the document's name.
    EXPECT_FALSE(FileExists("hit"));
}

TEST_F(ScriptRunTest, ADocumentThatIsClosedIsLeftAlone)
{
    Open("a.txt", "a\n");
    Open("b.txt", "b\n");
    // FileClose closes b.txt, so get_line reads "a" from a.txt. Once that is closed as well,
    // get_line_count returns 0 and ends the loop, and the next three calls change neither a
    // document nor s. The final put_string writes the kept "a" into the new document, which is the
    // text compared below.
    Prepare(R"(string s; FileClose(); get_line(s); user_input("Ready?", n);
               while (get_line_count(n)) yield();
               put_string("x"); get_line(s); get_char(c); FileNew(); put_string(s);)");
    user.ExpectDialog("User Input", [this](DialogDriver& dialog) {
        dialog.Click(DialogButton::Ok);
        // Posted rather than called directly, so that the window closes while the script is
        // waiting in yield.
        Frame().Window().Post([this] { Frame().ActiveWindow()->OnClose(); });
    });
    Execute();
    EXPECT_EQ(DocumentText(), "a\n");
}

TEST_F(ScriptRunTest, AScriptStopsWhenTheProgramQuits)
{
    Open("a.txt", "");
    // FileNew must not run any more after the exit; otherwise a window title would show up.
    RunScript("FileExit(); yield(); FileNew();");
    EXPECT_TRUE(HasExited());
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(ScriptRunTest, AScriptStartedBehindAPrefixKeyPlaysTheWholeMacro)
{
    Open("a.txt", "");
    ASSERT_TRUE(Context().Keymap().BindKey({CharacterKey('K'), Modifiers::Ctrl},
                                           {{CharacterKey('S')}, CommandId::MacroExecuteScript}));
    // Records the typing of "ab", which also puts it into the document; playing it once more gives
    // "abab".
    user.Press("F7 A B F7");
    // Discards the bells rung so far, so that the count at the end covers the script alone.
    user.TakeBells();
    Prepare("MacroPlay();");
    // The script plays while the key sequence that started it is being handled. If Ctrl+K still
    // counted as pending, the first recorded key would be taken as part of that sequence instead
    // of being typed.
    user.Press("Ctrl+K S");
    EXPECT_EQ(DocumentText(), "abab\n");
    EXPECT_EQ(user.TakeBells(), 0);
}

TEST_F(ScriptRunTest, TheDialogFindsItsScript)
{
    Open("a.txt", "");
    const std::string path = WriteScript("with blank.jm", "put_number(argc);");
    user.ExpectDialog(DialogTitle, [&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(ScriptControl::Run));
        // A failed open leaves the dialog usable, so the same handler can go on to choose an
        // existing file.
        dialog.Fill(ScriptControl::CommandLine, "none.jm 1");
        dialog.Click(ScriptControl::Run);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(StatusLine(), "Unexpected error opening the 'none.jm 1' file.");

        // Has to be queued before the click on Find, which opens the file dialog.
        user.ExpectFileDialog("Load Macro", {path});
        dialog.Click(ScriptControl::Find);
        dialog.Click(ScriptControl::Run);
    });
    Execute();

    // The command line is remembered, so Run works at once. Both runs print 1, giving "11": the
    // path found counts as one argument despite its blank.
    user.ExpectDialog(DialogTitle, [](DialogDriver& dialog) { dialog.Click(ScriptControl::Run); });
    Execute();
    EXPECT_EQ(DocumentText(), "11\n");
    EXPECT_THAT(Output(), IsEmpty());
}

TEST_F(ScriptRunTest, TheCommandLineTakesItsOwnLimitsBeforeAndAfterFind)
{
    Open("a.txt", "");
    const std::string endless(300, 'x');
    const std::string longName = std::string(250, 'n') + ".jm";
    for (const std::string& name : {std::string("s.jm"), longName}) {
        const std::string path = WriteScript(name, "");
        // After Find the field takes 80 characters in total, so a path of 60 leaves room for 20
        // more. A path of 80 or more stays whole and accepts no typing.
        const std::string afterFind = path.size() < 80 ? (path + endless).substr(0, 80) : path;
        user.ExpectDialog(DialogTitle, [&](DialogDriver& dialog) {
            // Clears what the previous dialog left behind, so that the limit of 255 is measured
            // from an empty field.
            dialog.Fill(ScriptControl::CommandLine, "");
            user.Type(endless);
            EXPECT_EQ(dialog.TextOf(ScriptControl::CommandLine), endless.substr(0, 255));

            user.ExpectFileDialog("Load Macro", {path});
            dialog.Click(ScriptControl::Find);
            // Moves the cursor behind the path, so that typing appends to it.
            user.Press("End");
            user.Type(endless);
            EXPECT_EQ(dialog.TextOf(ScriptControl::CommandLine), afterFind);
            dialog.Click(DialogButton::Cancel);
        });
        Execute();
    }
    // A path longer than anything that can be typed is shown whole the next time too.
    user.ExpectDialog(DialogTitle, [&](DialogDriver& dialog) {
        // The earlier dialog was canceled, yet the path chosen with Find is remembered.
        EXPECT_EQ(dialog.TextOf(ScriptControl::CommandLine), sandbox.ProgramPath("jScript/" + longName));
        dialog.Click(DialogButton::Cancel);
    });
    Execute();
}

} // namespace
} // namespace jarv
