/*
 * Drives the editor's compile commands as a user would, with real processes in a sandbox folder. A
 * test usually sets the command lines, opens a file, compiles and waits for the end, then reads
 * the outcome from the status line and the output list. Stepping through the output and following
 * a line are judged by the file and line where the cursor ends up. Many tests use sh, cat or echo
 * as the compiler, which lets the opened file decide what is printed and how the run ends. Others
 * cover what must survive: the user's files, the running editor and the saved options.
 */
#include "resources/Menus.h"
#include "resources/dialogs/ToolDialogs.h"
#include "tools/ToolsTest.h"

#include <filesystem>

namespace jarv::test {
namespace {

using namespace testing;
using enum CommandId;
namespace id = BatchOptionsControl;

class CompilerTest : public ToolsTest {
protected:
    std::vector<std::string> Output() { return Listed(WindowKind::CompilerOutput); }
};

TEST_F(CompilerTest, StepsThroughTheErrorsOfGccInTheFileAndItsHeader)
{
    sandbox.Write("my 2 dir/domain.h", "\n\nint broken = missing_one;\n");
    Open("my 2 dir/main.c", "#include \"domain.h\"\nint main(void)\n{\n\n    return missing_two;\n}\n");

    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Compilation completed with errors.");
    EXPECT_EQ(Output().back(), "Compilation completed with errors.");
    // Finishing a compile doesn't move the cursor; only stepping or following a line does.
    EXPECT_EQ(Place(), "main.c:1");

    Run(CompilerOutputNext);
    EXPECT_THAT(StatusLine(), HasSubstr("missing_one"));
    Run(CompilerOutputView);
    // While the output window is active, the variable names the file of the selected error, not
    // the one that was compiled.
    EXPECT_EQ(GetManagers().toolVariables.Expand("$File"), "domain.h");
    user.Press("Return");
    EXPECT_EQ(Place(), "domain.h:3");

    Run(CompilerOutputNext);
    EXPECT_EQ(Place(), "main.c:5");
    Run(CompilerOutputNext);
    EXPECT_EQ(StatusLine(), "No more errors.");
    // Running off the end loses nothing: one step back gives the last error again.
    Run(CompilerOutputPrevious);
    EXPECT_THAT(StatusLine(), HasSubstr("missing_two"));

    Run(CompilerOutputCopy);
    EXPECT_THAT(user.ClipboardText(), AllOf(StartsWith("-----"), EndsWith("with errors.\n")));

    Run(FileClose);
    EXPECT_THAT(Output(), IsEmpty());
    // Only the two sources are left, so the compile's own files have been cleaned up by now.
    EXPECT_THAT(ListFiles("my 2 dir"), ElementsAre("domain.h", "main.c"));
}

TEST_F(CompilerTest, AWarningInAFolderNamedForErrorsIsAWarning)
{
    // The folder puts the word "error" into each message that gives the path, and that must not
    // count as an error.
    Open("build error logs/w.c", "int f(void)\n{\n    int unused;\n    return 0;\n}\n");
    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Compilation completed with warnings.");
    EXPECT_THAT(Output(), Contains(HasSubstr("w.c: In function")));

    Run(CompilerOutputNext);
    EXPECT_THAT(StatusLine(), HasSubstr("warning: unused variable"));
    EXPECT_EQ(Place(), "w.c:3");
}

TEST_F(CompilerTest, TheLinesOfAnIncludeChainAreNoErrors)
{
    sandbox.Write("src/old error handling.h", "#include \"w.h\"\n");
    sandbox.Write("src/w.h", "\nint g(void) { int unused; return 0; }\n");
    Open("src/main.c", "#include \"old error handling.h\"\nint main(void) { return g(); }\n");
    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Compilation completed with warnings.");
    EXPECT_THAT(Output(), Contains(StartsWith("In file included from")));

    Run(CompilerOutputNext);
    EXPECT_THAT(StatusLine(), HasSubstr("warning: unused variable"));
    Run(CompilerOutputView);
    user.Press("Return");
    EXPECT_EQ(Place(), "w.h:2");
}

TEST_F(CompilerTest, ACompileByMakeStepsIntoTheFoldersOfItsSubMakes)
{
    StartWith("Compiler", "Command0=|jStdErr make -f %s");
    Open("build.mak", WriteSubMake());
    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Compilation completed with warnings.");
    // The sub-make reports names relative to its own folder, so this line is needed to find the
    // file that a warning means.
    EXPECT_THAT(Output(), Contains(StartsWith("make[1]: Entering directory")));

    Run(CompilerOutputNext);
    EXPECT_THAT(StatusLine(), HasSubstr("warning: unused variable"));
    Run(CompilerOutputView);
    EXPECT_EQ(GetManagers().toolVariables.Expand("$FileDir$File"), sandbox.Path("sub dir/error list.c"));
    user.Press("Return");
    EXPECT_EQ(Place(), "error list.c:3");
    EXPECT_EQ(Context().ActiveDocument()->File().Name(), sandbox.Path("sub dir/error list.c"));
}

TEST_F(CompilerTest, AnErrorInAFileWhoseNameDiffersOnlyInCaseLeadsThere)
{
    StartWith("Compiler", "Command0=|cat %s");
    sandbox.Write("A.c", "\nother\n");
    Open("a.c", "A.c(2): error: in the other file\n");
    RunToEnd(CompilerCompile);

    Run(CompilerOutputNext);
    // Stepping leaves the cursor in a.c; following the line from the output window is what opens
    // A.c.
    EXPECT_EQ(Place(), "a.c:1");
    Run(CompilerOutputView);
    user.Press("Return");
    EXPECT_EQ(Place(), "A.c:2");
}

TEST_F(CompilerTest, NoOutputWindowIsMadeOnlyToBeRead)
{
    user.SetClipboardText("kept");
    // With no output window there is nothing to copy, so the command reports failure and the
    // clipboard keeps its text.
    for (const CommandId copy : {ProjectOutputCopy, CompilerOutputCopy, StandardOutputCopy})
        EXPECT_FALSE(Run(copy));
    for (const CommandId step : {CompilerOutputNext, CompilerOutputPrevious}) {
        Run(step);
        EXPECT_EQ(StatusLine(), "No more errors.");
    }
    EXPECT_THAT(WindowTitles(), IsEmpty());
    EXPECT_EQ(user.ClipboardText(), "kept");

    // Viewing does make the window, after which the same copy succeeds.
    Run(CompilerOutputView);
    EXPECT_TRUE(Run(CompilerOutputCopy));
    EXPECT_THAT(user.ClipboardText(), StartsWith("-----"));
}

TEST_F(CompilerTest, SavesAndCompilesAFileOfAnyName)
{
    const std::string path = Open(HostileName, "int f(void) { int unused; int error = 0; return error; }\n");
    user.Type("\n");

    // The command is started without waiting for its end, so that the status line can be read
    // while it still shows the command.
    Context().ExecuteCommand(CompilerCompile);
    EXPECT_EQ(StatusLine(), "jStdErr gcc -Wall -c " + path);
    user.WaitUntil([this] { return !IsBusy(); });
    EXPECT_EQ(StatusLine(), "Compilation completed with warnings.");
    EXPECT_FALSE(FileExists("x"));

    // The window is closed and made anew, and the outcome has to be the same the second time.
    Run(CompilerOutputView);
    Run(FileClose);
    Run(CompilerOutputView);
    EXPECT_EQ(StatusLine(), "Compilation completed with warnings.");
    Follow("unused variable");
    EXPECT_EQ(Place(), std::string(HostileName) + ":2");
}

TEST_F(CompilerTest, TheOutcomeGoesByExitStatusAndEveryLine)
{
    // The part before '|' is the extension that a command is for. The .sh files go to the command
    // without one, and absent.none goes to a program that doesn't exist.
    StartWith("Compiler", "Command0=|sh %s\nCommand1=none|no-such-compiler %s");
    const struct {
        std::string_view name;
        std::string_view script;
        std::string_view outcome;
    } cases[] = {
        {"fine.sh", "echo fine", "successfully."},
        {"quiet.sh", "echo 'error: unheard' >&2; exit 1", "with errors."},
        {"killed.sh", "kill -9 $$", "with errors."},
        {"absent.none", "", "with errors."},
        {"both.sh", "echo 'warning: a'; echo 'error: b'; echo 'warning: c'", "with errors."},
        {"late.sh", "seq 300; echo 'warning: unseen'", "with warnings."},
    };
    // An exit status other than 0, a killing signal or a missing program means errors even if no
    // such line was captured. In both.sh the error outranks the warnings before and after it.
    for (const auto& [name, script, outcome] : cases) {
        Open(name, script);
        RunToEnd(CompilerCompile);
        EXPECT_EQ(StatusLine(), "Compilation completed " + std::string(outcome)) << name;
    }
    EXPECT_THAT(Output(), SizeIs(247));
    EXPECT_EQ(Output().back(), "The maximum listbox count reached.");
    // Six compiles ran, but only one error file remains.
    EXPECT_THAT(ListFiles("."), Contains(EndsWith(".err")).Times(1));
}

TEST_F(CompilerTest, LongOutputIsJudgedFromTheEventLoop)
{
    StartWith("Compiler", "Command0=|sh %s");
    // The first line is two million zero bytes long, and the error comes only after it.
    Open("flood.sh", "head -c 2000000 /dev/zero; echo; echo 'error: last'");
    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Compilation completed with errors.");

    Run(CompilerOutputView);
    Run(FileClose);
    Context().ExecuteCommand(CompilerOutputView);
    // The command returns before the output has been read; the rest is done while events are
    // handled.
    EXPECT_TRUE(IsBusy());
    user.WaitUntil([this] { return !IsBusy(); });
    EXPECT_EQ(ActiveTitle(), "Compiler Output");
}

TEST_F(CompilerTest, TheEditorStaysUsableAndCanExitWhileACompileRuns)
{
    StartWith("Compiler", "Command0=|sh %s");
    // The script runs until "go" appears. It also ends if "runs" is removed, so it can't loop on
    // without its folder.
    Open("slow.sh", "echo run >> runs; while [ -e runs -a ! -e go ]; do sleep 0.05; done; touch done\n");
    Run(CompilerCompile);
    user.TakeBells();
    // A second compile during the first only rings the bell. The single "run" at the end confirms
    // that no other script was started.
    Run(CompilerCompile);
    EXPECT_EQ(user.TakeBells(), 1);
    EXPECT_THAT(MenuItems(MenuName::Compiler), ElementsAre(StartsWith("(Compile")));

    user.Type("#");
    EXPECT_THAT(DocumentText(), StartsWith("#echo"));
    // The script must have begun before the editor exits, or there would be nothing left to
    // outlive it.
    user.WaitUntil([] { return FileExists("runs"); });
    user.ExpectMessageBox("save the changes", Answer::No);
    Exit();
    ASSERT_TRUE(HasExited());

    // The editor is gone by now, so "done" can only come from a script that its exit didn't stop.
    sandbox.Write("go", "");
    user.WaitUntil([&] { return FileExists(sandbox.Path("done")); });
    EXPECT_EQ(sandbox.Read("runs"), "run\n");
}

TEST_F(CompilerTest, WritesItsBatchFile)
{
    // MAIN.c takes the command for "C", not the general one listed first, and the extension
    // matches in either case.
    StartWith("Compiler", "Command0=|false\nCommand1=C|echo 100%d $FB %s");
    const std::string path = Open("MAIN.c", "");
    RunToEnd(CompilerCompile);
    // Only %s and the variable are replaced, so "100%d" stays as it is. The error file takes the
    // source's base name in lower case.
    EXPECT_EQ(sandbox.Read("JarvCC.BAT"), "@echo off \r\necho 100%d MAIN " + path + " > main.err\r\n");
    EXPECT_THAT(Output(), ElementsAre("100%d MAIN " + path, "", "Compilation completed successfully."));
}

TEST_F(CompilerTest, CallsTheUsersRunFileInstead)
{
    // The script writes its arguments, one to a line, into the file named by the second. A ';'
    // that split the name would show up as extra lines.
    sandbox.Write("my run.bat", "@echo off\r\nprintf '%s\\n' \"$@\" > \"$2\"\r\n");
    StartWith("Compiler", "Mode=Other\nRunFile=my run.bat");
    const std::string path = Open("a;b.c", "");
    Context().ExecuteCommand(CompilerCompile);
    EXPECT_EQ(StatusLine(), sandbox.Path("my run.bat") + ' ' + path + " a;b.err a;b");
    user.WaitUntil([this] { return !IsBusy(); });
    EXPECT_THAT(Output(), ElementsAre(path, "a;b.err", "a;b", "", _));
    EXPECT_FALSE(FileExists("JarvCC.BAT"));

    // An empty run file never writes the error file, and that is reported as a failed command.
    sandbox.Write("my run.bat", "");
    RunToEnd(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Unable to open the 'a;b.err' error file.");
    EXPECT_THAT(Output(), Contains(StartsWith("The compile command has failed.")));
}

TEST_F(CompilerTest, ANameOfSeveralLinesPassesThroughTheBatchFile)
{
    StartWith("Compiler", "Command0=|cat %s");
    // The name contains line breaks and text that looks like batch commands. cat can only print
    // the content if all of it arrives as one argument.
    Open("a\r\n@echo off\nb.bat\n.c", "content\n");
    RunToEnd(CompilerCompile);
    EXPECT_THAT(Output(), ElementsAre("content", "", "Compilation completed successfully."));
}

TEST_F(CompilerTest, LosesNoFileOfTheUsersThatHasTheNameOfItsOwn)
{
    StartWith("Compiler", "Command0=|echo %s");
    sandbox.Write("a.err", "expected output");
    sandbox.Write("a.err~", "older");
    // The link points to a file that doesn't exist. No "elsewhere" in the listing below shows that
    // the batch file was not written through it.
    std::filesystem::create_symlink("elsewhere", sandbox.Path("JarvCC.BAT"));
    Open("a.c", "");
    RunToEnd(CompilerCompile);
    // The first compile moves the user's a.err to "a.err~~", because "a.err~" is taken. The second
    // finds its own a.err and makes no further copy.
    RunToEnd(CompilerCompile);
    EXPECT_THAT(ListFiles("."), ElementsAre("JarvCC.BAT", "a.c", "a.err", "a.err~", "a.err~~"));
    EXPECT_EQ(sandbox.Read("a.err~~"), "expected output");

    // The added line makes the batch file the user's. The compile then refuses to start and leaves
    // both files as they are.
    const std::string batch = sandbox.Read("JarvCC.BAT") + "echo mine\r\n";
    sandbox.Write("JarvCC.BAT", batch);
    sandbox.Write("a.err", "notes");
    Run(FileClose);
    Open("a.c", "");
    RunToEnd(CompilerCompile);
    EXPECT_THAT(StatusLine(), StartsWith("Error creating"));
    EXPECT_EQ(sandbox.Read("JarvCC.BAT"), batch);
    EXPECT_EQ(sandbox.Read("a.err"), "notes");
}

TEST_F(CompilerTest, SaysWhyItDoesNotStart)
{
    StartWith("Compiler", "Command0=c|true %s\nCommand1=err|true %s");
    const auto refusal = [this] {
        user.Wait(10'000);
        Run(CompilerCompile);
        EXPECT_FALSE(IsBusy());
        return StatusLine();
    };
    EXPECT_EQ(refusal(), "Action can only be performed on an active document!");

    Run(FileNew);
    // An empty answer cancels the dialog, and a document without a name can't be compiled.
    user.ExpectFileDialog("Save As File", {});
    refusal();
    EXPECT_THAT(Output(), ElementsAre("<no window>"));

    // The ".c" belongs to the folder; the file has no extension, so no command applies.
    Open("v1.c/notes", "");
    EXPECT_THAT(refusal(), StartsWith("No command line was found"));

    // The error file for this source would be the source itself.
    Open("own.err", "precious");
    EXPECT_THAT(refusal(), StartsWith("Error creating"));
    EXPECT_EQ(sandbox.Read("own.err"), "precious");

    // A folder with something in it has the batch file's name, so the file can't be created.
    sandbox.Write("blocked/JarvCC.BAT/file", "");
    Open("blocked/a.c", "");
    EXPECT_EQ(refusal(), "Error creating the '" + sandbox.Path("blocked/JarvCC.BAT") + "' batch file.");

    // The change forces a save, which fails because a folder now stands in the file's place.
    user.Type("x");
    RemoveFile("blocked/a.c");
    MakeDirectory("blocked/a.c");
    EXPECT_THAT(refusal(), HasSubstr("blocked/a.c' file."));
}

TEST_F(CompilerTest, CompilesNothingWhenTheUserKeepsAFileThatAnotherProgramChanged)
{
    StartWith("Compiler", "Command0=c|true %s");
    Open("a.c", "mine\n");
    user.Type("x");
    sandbox.Write("a.c", "theirs\n");
    const std::string before = StatusLine();
    user.ExpectMessageBox("has been changed by another", Answer::No);
    Run(CompilerCompile);
    EXPECT_FALSE(IsBusy());
    // Declining leaves no trace: nothing is run, the message stays, and the other program's text
    // is still on disk.
    EXPECT_EQ(StatusLine(), before);
    EXPECT_EQ(sandbox.Read("a.c"), "theirs\n");
}

TEST_F(CompilerTest, TheOptionsEditTheCommandsAndSurviveARestart)
{
    const auto add = [](DialogDriver& dialog, std::string_view line) {
        dialog.Fill(id::CommandLine, line);
        dialog.Click(id::Add);
    };
    user.ExpectDialog("Compiler Options", [&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(id::Add));
        // The placeholder may be typed in lower case: the command is stored as "cat SAMPLE.TXT
        // -v", which is selected by that text further down.
        add(dialog, "cat sample.txt -v");
        dialog.Fill(id::CommandLine, "sh \"SAMPLE.sh\"");
        dialog.Click(id::CaptureErrors);
        dialog.Click(id::Add);

        // These three are turned down: one has no placeholder, one repeats an extension in another
        // case, and one names a missing program and is answered with No.
        add(dialog, "cat file");
        EXPECT_THAT(StatusLine(), HasSubstr("supply the 'SAMPLE' file"));
        add(dialog, "sh SAMPLE.Txt");
        EXPECT_THAT(StatusLine(), HasSubstr("extension 'TXT' is already defined"));
        user.ExpectMessageBox("could not locate the 'nocc' file", Answer::No);
        add(dialog, "/opt/nocc SAMPLE.X");

        dialog.Select(id::Commands, "jStdErr gcc -Wall -c SAMPLE");
        EXPECT_TRUE(dialog.IsChecked(id::CaptureErrors));
        dialog.Click(id::Delete);
        dialog.Select(id::Commands, "cat SAMPLE.TXT -v");
        dialog.Fill(id::CommandLine, "cat -n SAMPLE.TXT");
        dialog.Click(id::Update);

        dialog.Click(id::Debug);
        // Ok is refused while Debug and Maximized are both set, and the dialog stays open.
        // Choosing Normal settles it.
        dialog.Click(DialogButton::Ok);
        EXPECT_THAT(StatusLine(), HasSubstr("cannot be used when running the compiler in debug mode"));
        EXPECT_TRUE(dialog.IsChecked(id::Maximized));
        dialog.Click(id::Normal);
        dialog.Click(DialogButton::Ok);
    });
    Run(CompilerSetup);

    user.Wait(10'000);
    user.ExpectDialog("Compiler Options", [&](DialogDriver& dialog) {
        // Two commands are there already, so 14 of the 15 fit within the limit of 16 and the last
        // is refused.
        for (int n = 0; n < 15; ++n)
            add(dialog, "cat SAMPLE." + std::to_string(n));
        EXPECT_THAT(dialog.Items(id::Commands), SizeIs(16));
        EXPECT_THAT(StatusLine(), HasSubstr("reached the limit"));
        dialog.Click(DialogButton::Cancel);
    });
    Run(CompilerSetup);

    Restart();
    user.ExpectDialog("Compiler Options", [&](DialogDriver& dialog) {
        // Only the two commands confirmed with Ok come back; those added before Cancel are gone.
        EXPECT_THAT(dialog.Items(id::Commands), ElementsAre("cat -n SAMPLE.TXT", "jStdErr sh \"SAMPLE.SH\""));
        EXPECT_TRUE(dialog.IsChecked(id::Debug) && dialog.IsChecked(id::Normal));
        dialog.Click(DialogButton::Cancel);
    });
    Run(CompilerSetup);
}

} // namespace
} // namespace jarv::test
