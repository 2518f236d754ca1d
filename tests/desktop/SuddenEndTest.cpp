/*
 * Two desktop tests drive real editor processes through typed keys, make them end abruptly and
 * then read what they left in jbackup/Rescued. The first walks a table of signals and a lost
 * display, and after each checks the rescued bytes, the list in Rescued.txt and the box at the
 * next start. The second has two editors rescue a document of the same name. The directory
 * outlives each editor, so the rounds of the first test must empty it.
 */
#include "support/Desktop.h"

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace jarv::test {
namespace {

using SuddenEnd = DesktopTest;

/// Written with CR LF and in the OEM code page; the text holds bytes that are not UTF-8.
constexpr std::string_view Options = "[Editor Options]\nFileRead=1\nFileWrite=0\nOEMWrite=1\n";

TEST_F(SuddenEnd, HoweverTheEditorIsMadeToEndItFirstWritesEveryChangedDocumentAndTheNextStartSaysWhere)
{
    const struct {
        const char* name;
        // Gets the process id of the editor. The row for the display ignores it, because it acts
        // through the fixture instead.
        std::function<void(int editor)> end;
        // A signal is reported as 128 plus its number, so SIGTERM, which is 15, gives 143.
        int exitStatus;
    } cases[] = {
        {"SIGTERM", [](int editor) { kill(editor, SIGTERM); }, 128 + SIGTERM},
        {"SIGHUP", [](int editor) { kill(editor, SIGHUP); }, 128 + SIGHUP},
        {"SIGINT", [](int editor) { kill(editor, SIGINT); }, 128 + SIGINT},
        {"SIGQUIT", [](int editor) { kill(editor, SIGQUIT); }, 128 + SIGQUIT},
        {"SIGSEGV", [](int editor) { kill(editor, SIGSEGV); }, 128 + SIGSEGV},
        {"SIGBUS", [](int editor) { kill(editor, SIGBUS); }, 128 + SIGBUS},
        {"SIGFPE", [](int editor) { kill(editor, SIGFPE); }, 128 + SIGFPE},
        {"SIGILL", [](int editor) { kill(editor, SIGILL); }, 128 + SIGILL},
        {"SIGABRT", [](int editor) { kill(editor, SIGABRT); }, 128 + SIGABRT},
        {"SIGUSR1", [](int editor) { kill(editor, SIGUSR1); }, 128 + SIGUSR1},
        {"SIGPWR", [](int editor) { kill(editor, SIGPWR); }, 128 + SIGPWR},
        {"SIGRTMIN", [](int editor) { kill(editor, SIGRTMIN); }, 128 + SIGRTMIN},
        {"the display is lost", [this](int) { LoseDisplay(); }, 1},
    };
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"), Options);
    const std::string backups = sandbox.ProgramPath("jbackup/Rescued/");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // In Windows-1252, E9 is e acute and FF is y diaeresis. The OEM code page has them at 82
        // and 98, which is how the rescue must hold them.
        const std::string first = sandbox.Write("notes.txt", "caf\xe9 \xff\r\nend\r\n");
        const std::string second = sandbox.Write("sub/notes.txt", "x\n");
        {
            // The last file named is the active one, so "b " goes into the second document, and F6
            // is needed to reach the first.
            Process editor(Jarv({"notes.txt", "sub/notes.txt"}));
            ASSERT_TRUE(WaitForTitle("sub/notes.txt]"));
            Type("b ");
            Press("F6");
            ASSERT_TRUE(WaitForTitle(first + "]"));
            Type("a ");
            Press("alt+f n");
            ASSERT_TRUE(WaitForTitle("untitled.txt]"));
            Type("c");
            // The asterisk shows that the typed text has arrived. Ending the editor sooner could
            // leave nothing to rescue.
            ASSERT_TRUE(WaitForTitle("untitled.txt*]"));

            row.end(editor.Id());
            ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
            EXPECT_EQ(editor.ExitStatus(), row.exitStatus);
        }
        EXPECT_EQ(sandbox.Read(backups + "notes.txt"), "a caf\x82 \x98\r\nend\r\n");
        // Both files are called notes.txt, so the second gets a number. Its LF has become CR LF,
        // as FileWrite=0 asks.
        EXPECT_EQ(sandbox.Read(backups + "notes.txt.2"), "b x\r\n");
        EXPECT_EQ(sandbox.Read(backups + "untitled.txt"), "c\r\n");
        // Documents with a file are listed with its full path, while the untitled one has only the
        // name of its rescue.
        EXPECT_EQ(sandbox.Read(backups + "Rescued.txt"),
                  "notes.txt  (" + first + ")\nnotes.txt.2  (" + second + ")\nuntitled.txt\n");
        // Only the owner may read or write the rescued text.
        EXPECT_EQ(Shell("stat -c %a " + backups + "notes.txt " + backups + "untitled.txt"), "600\n600\n");

        // A file that does not exist reads as "<missing>", so the fixture is set up again only
        // after a round that leaves no such file.
        if (sandbox.Read(sandbox.HomePath("managed")) == "<missing>")
            SetUp();
        const Process next(Jarv());
        // The box has the title of the frame, which shows no document.
        EXPECT_TRUE(WaitUntil([&] {
            return Shell("xdotool search --onlyvisible --name '^Jarv for Windows$' | wc -l") == "2\n";
        }));
        // The list has to stay until the box is answered, and goes only after Return.
        EXPECT_NE(sandbox.Read(backups + "Rescued.txt"), "<missing>");
        Press("Return");
        EXPECT_TRUE(WaitForFile(backups + "Rescued.txt", "<missing>"));
        // A leftover notes.txt would make the next row's rescues take other numbers.
        Shell("rm -f " + backups + "*");
    }
}

TEST_F(SuddenEnd, TwoEditorsThatEndTogetherKeepEachOthersRescues)
{
    const std::string backups = sandbox.ProgramPath("jbackup/Rescued/");
    // A leftover partial rescue, which must be gone once the editors have started.
    sandbox.Write(backups + ".Rescue-1.part", "half of a rescue that was cut short");
    std::vector<std::unique_ptr<Process>> editors;
    // Both editors are started before either ends, so neither start finds a rescue to report.
    for (const std::string text : {"first", "second"}) {
        editors.push_back(std::make_unique<Process>(Jarv()));
        // The frame that has just come has the keyboard, and shows no document yet.
        ASSERT_TRUE(WaitUntil([&] {
            return Shell("xdotool getwindowfocus getwindowname") == "Jarv for Windows\n";
        })) << Shell("xdotool getwindowfocus getwindowname");
        Press("alt+f n");
        ASSERT_TRUE(WaitForTitle("untitled.txt]"));
        Type(text);
        ASSERT_TRUE(WaitForTitle("untitled.txt*]"));
    }
    EXPECT_EQ(sandbox.Read(backups + ".Rescue-1.part"), "<missing>");
    for (const auto& editor : editors) {
        // Each editor has ended before the next is signalled, so the first takes untitled.txt and
        // the second must step aside to untitled.txt.2.
        kill(editor->Id(), SIGTERM);
        ASSERT_TRUE(WaitUntil([&] { return editor->ExitStatus().has_value(); }));
    }
    EXPECT_EQ(sandbox.Read(backups + "untitled.txt") + sandbox.Read(backups + "untitled.txt.2"),
              "first\nsecond\n");
    // The second editor adds its line to the list and keeps the one already there.
    EXPECT_EQ(sandbox.Read(backups + "Rescued.txt"), "untitled.txt\nuntitled.txt.2\n");
}

} // namespace
} // namespace jarv::test
