#include "resources/Menus.h"
#include "resources/dialogs/ToolDialogs.h"
#include "tools/Spawner.h"
#include "tools/ToolsFile.h"
#include "tools/ToolsTest.h"

#include <sys/resource.h>
#include <sys/stat.h>

namespace jarv::test {
namespace {

using namespace testing;
using enum CommandId;

class ToolManagerTest : public ToolsTest {
protected:
    std::vector<std::string> Output() { return Listed(WindowKind::StandardOutput); }

    bool RunRecordToEnd(const ToolRecord& record)
    {
        const bool started = GetManagers().toolManager.RunRecord(record);
        user.WaitUntil([this] { return !IsBusy(); });
        return started;
    }

    std::string WriteScript(std::string_view name, const std::string& body)
    {
        const std::string path = sandbox.Write(name, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0700);
        return path;
    }

    void EditTools(const std::function<void(DialogDriver&)>& work)
    {
        user.ExpectDialog("Tool Options", [&](DialogDriver& dialog) {
            work(dialog);
            dialog.Click(DialogButton::Cancel);
        });
        Run(OptionsTools);
    }
};

TEST_F(ToolManagerTest, AGrepToolIsAddedRunFollowedAndDeleted)
{
    namespace id = ToolOptionsControl;
    EditTools([](DialogDriver& dialog) {
        dialog.Click(id::Dos);
        dialog.Fill(id::Program, "grep");
        EXPECT_FALSE(dialog.IsEnabled(id::Add));
        dialog.Fill(id::MenuText, "&Grep");
        dialog.Fill(id::Arguments, "-n $Word *.c");
        dialog.Click(id::Add);
    });
    Restart();
    EXPECT_THAT(MenuItems(MenuName::Tools), ElementsAre(_, _, "-", "Grep\tCtrl+Shift+F1"));

    sandbox.Write("two words.c", "\n\nint needle;\n");
    Open("main.c", "needle\n");
    RunToEnd(ToolsExecute1);
    EXPECT_THAT(Output(),
                ElementsAre("main.c:1:needle", "two words.c:3:int needle;", "", "Command has completed."));
    EXPECT_EQ(StatusLine(), "Command has completed.");
    Follow("two words.c");
    EXPECT_EQ(Place(), "two words.c:3");
    Run(StandardOutputCopy);
    EXPECT_THAT(user.ClipboardText(), HasSubstr("\nmain.c:1:needle\n"));

    EditTools([&](DialogDriver& dialog) {
        dialog.Select(id::Tools, "&Grep");
        EXPECT_THAT(dialog.TextOf(id::Program), EndsWith("/grep"));
        dialog.Focus(id::Tools);
        user.Press("Delete");
    });
    EXPECT_THAT(MenuItems(MenuName::Tools), SizeIs(2));
    EXPECT_FALSE(Run(ToolsExecute1));
}

TEST_F(ToolManagerTest, AToolStaysAsItWasWhenItsSuccessorFailsItsChecks)
{
    namespace id = ToolOptionsControl;
    sandbox.Write("RUN.BAT", "");
    EditTools([&](DialogDriver& dialog) {
        dialog.Fill(id::Program, "RUN.BAT");
        dialog.Fill(id::MenuText, "Mine");
        dialog.Click(id::Add);
    });
    const std::vector<ToolRecord> tools = ReadToolsFile();
    ASSERT_THAT(tools, ElementsAre(Field(&ToolRecord::kind, ToolKind::Dos)));

    const struct {
        int field;
        std::string text;
        std::string_view complaint;
    } faults[] = {
        {id::Program, "no-such-program", "not found in the path"},
        {id::Directory, "/no/such/directory", "does not exist"},
        {id::Arguments, std::string(256, 'x'), "too long"},
    };
    for (const auto& fault : faults) {
        for (const int button : {id::Add, id::Update}) {
            user.Wait(10'000);
            EditTools([&](DialogDriver& dialog) {
                dialog.Select(id::Tools, "Mine");
                dialog.Fill(fault.field, fault.text);
                dialog.Click(button);
            });
            EXPECT_THAT(StatusLine(), HasSubstr(fault.complaint));
            EXPECT_EQ(ReadToolsFile(), tools);
        }
    }

    EditTools([&](DialogDriver& dialog) {
        dialog.Select(id::Tools, "Mine");
        dialog.Click(id::CommandLine);
        user.ExpectMessageBox("already exists", Answer::Yes);
        dialog.Click(id::Add);
    });
    EXPECT_THAT(ReadToolsFile(), ElementsAre(Field(&ToolRecord::program, "COMMAND.COM")));
}

TEST_F(ToolManagerTest, ATypedCommandLineIsCapturedWholeAndRemembered)
{
    namespace id = DosCommandControl;
    sandbox.Write("sub/a.txt", "\nhit\n");
    user.ExpectDialog("DOS Command Line", [&](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(id::Run));
        dialog.Fill(id::Arguments, "echo first; grep -Hn hit *");
        dialog.Fill(id::Directory, "nowhere");
        dialog.Click(id::Run);
        EXPECT_EQ(StatusLine(), "The directory specified does not exist.");
        user.Wait(10'000);
        dialog.Fill(id::Directory, "sub");
        dialog.Click(id::Run);
    });
    Run(ToolsCommand);
    RunToEnd(ToolsCommand);
    EXPECT_THAT(Output(), ElementsAre("first", "a.txt:2:hit", "", _));

    Run(FileClose);
    Run(StandardOutputView);
    Follow("a.txt");
    EXPECT_EQ(Place(), "a.txt:2");

    Restart();
    user.ExpectDialog("DOS Command Line", [&](DialogDriver& dialog) {
        EXPECT_THAT(dialog.Items(id::Arguments), Contains("echo first; grep -Hn hit *"));
        dialog.Click(DialogButton::Cancel);
    });
    Run(ToolsCommand);
}

TEST_F(ToolManagerTest, EveryKindOfProgramGetsItsArgumentsAndIsCaptured)
{
    const std::string program = WriteScript("my $(touch x) tool", "printf '%s\\n' \"$@\"; echo error >&2");
    const std::string name(HostileName);
    for (const ToolKind kind : {ToolKind::Dos, ToolKind::Windows}) {
        Open(name, "");
        GetManagers().toolManager.RunRecord(
            {.kind = kind, .program = program, .arguments = "$F '$F' \"$F\""});
        EXPECT_EQ(StatusLine(), "my $(touch x) tool " + name + " '" + name + "' \"" + name + '"');
        user.WaitUntil([this] { return !IsBusy(); });
        EXPECT_THAT(Output(), ElementsAre(name, name, name, "", _));
        RunRecordToEnd({.kind = kind,
                        .captureOutput = false,
                        .captureErrors = true,
                        .program = program,
                        .arguments = "a"});
        EXPECT_THAT(Output(), ElementsAre("a", "error", "", _));
    }
    EXPECT_FALSE(FileExists("x"));

    RunRecordToEnd(ToolRecord::ForProgram("printf '%0255d\\r\\n%0256d' 0 0"));
    EXPECT_THAT(Output(), ElementsAre(SizeIs(255), SizeIs(255), "0", "", _));
}

TEST_F(ToolManagerTest, EachCapturedRunHasAFileOfItsOwn)
{
    const auto pipeFiles = [this] {
        std::vector<std::string> names = ListFiles(sandbox.ProgramPath(""));
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("JarvPip"); });
        return names;
    };
    Start();
    // As in a second editor started from the same program folder.
    auto other = std::make_unique<Spawner>(350);
    bool otherEnded = false;
    ASSERT_FALSE(other->Run(ToolRecord::ForCommandLine("echo theirs"), [&](bool) { otherEnded = true; }));
    RunRecordToEnd(ToolRecord::ForCommandLine("echo mine"));
    user.WaitUntil([&] { return otherEnded; });

    EXPECT_THAT(Output(), ElementsAre("mine", "", _));
    EXPECT_EQ(ReadFile(other->OutputFile()), "theirs\n");
    EXPECT_THAT(pipeFiles(), SizeIs(2));
    other.reset();
    Exit();
    ASSERT_TRUE(HasExited());
    EXPECT_THAT(pipeFiles(), IsEmpty());
}

TEST_F(ToolManagerTest, OutputDoesNotTakeTheActiveDocumentAwayUnderADialog)
{
    Open("a.txt", "");
    GetManagers().toolManager.RunRecord(ToolRecord::ForCommandLine("exec touch ended"));
    EditTools([this](DialogDriver&) {
        user.WaitUntil([] { return FileExists("ended"); });
        user.Wait(5000);
        EXPECT_EQ(Place(), "a.txt:1");
    });
    user.WaitUntil([this] { return Place() == "Standard Output"; });
}

TEST_F(ToolManagerTest, AnEndlessBinaryLineDoesNotFillTheMemory)
{
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    Start();
    const long before = peakKilobytes();

    RunRecordToEnd(ToolRecord::ForCommandLine("printf '\\377\\1\\33'; head -c 100000000 /dev/zero"));
    EXPECT_EQ(Output().back(), "The maximum listbox count reached.");
    EXPECT_LT(peakKilobytes() - before, 80'000);
}

TEST_F(ToolManagerTest, AStartThatFailsSaysWhyAndRunsNothing)
{
    const struct {
        ToolRecord record;
        std::string_view complaint;
    } cases[] = {
        {{.program = "touch", .arguments = "x", .directory = "nowhere"}, "Directory not found."},
        {{.kind = ToolKind::Windows, .program = "no-such-program"}, "File not found."},
        {{.kind = ToolKind::Windows, .program = "/no/such/program"},
         "The file specified was not found in the path."},
        {{.kind = ToolKind::Windows, .program = sandbox.Write("text", "")}, "Access to file denied."},
    };
    for (const auto& [record, complaint] : cases) {
        EXPECT_FALSE(RunRecordToEnd(record));
        EXPECT_EQ(StatusLine(), complaint);
    }
    EXPECT_FALSE(FileExists("x"));
}

TEST_F(ToolManagerTest, ACommandThatCannotBeStartedSaysSoInTheOutput)
{
    RunRecordToEnd(ToolRecord::ForCommandLine("echo first; no-such-program -v"));
    EXPECT_THAT(
        Output(),
        ElementsAre("first", "The command 'echo first; no-such-program -v' could not be started.", "", _));

    RunRecordToEnd({.program = "no-such-program", .arguments = "-v"});
    EXPECT_THAT(Output(), ElementsAre("The command 'no-such-program -v' could not be started.", "", _));
}

TEST_F(ToolManagerTest, AsksForArgumentsAndSavesFirst)
{
    Open("a.txt", "");
    user.Type("typed\n");
    user.ExpectDialog("Program Arguments", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(ProgramArgumentsControl::Arguments), "stored");
        dialog.Fill(ProgramArgumentsControl::Arguments, "$FileName");
        dialog.Click(ProgramArgumentsControl::Run);
    });
    RunRecordToEnd({.saveFirst = true, .askArguments = true, .program = "cat", .arguments = "stored"});
    EXPECT_EQ(Output().front(), "typed");
}

TEST_F(ToolManagerTest, WithoutATerminalACommandStillRunsButTheShellDoesNot)
{
    for (const char* variable : {"TERMINAL", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    RunRecordToEnd(
        {.display = RunDisplay::Normal, .captureOutput = false, .program = "touch", .arguments = "ran"});
    user.WaitUntil([] { return FileExists("ran"); });

    Run(ToolsShell);
    EXPECT_EQ(StatusLine(), "Spawn Error.");
}

TEST_F(ToolManagerTest, VariablesDescribeTheEditor)
{
    const auto expand = [this](std::string_view text) { return GetManagers().toolVariables.Expand(text); };
    EXPECT_EQ(expand("[$F$E$EB$FD$FN$PF$C$W]$L"), "[]1");

    const std::string path = Open("sub/Main.cpp", "\n\tone two\n");
    Doc().PlaceCursor(LineNumber{1}, CharIndex{6});
    const std::pair<std::string_view, std::string> cases[] = {
        {"$Files $fb$Ex $EB", "Main.cpps Main.cppx cpp"},
        {"$FileName|$FN", path + '|' + path},
        {"$fdr$FileDir", sandbox.Path("sub/")},
        {"$L:$C $Word", "2:6 two"},
        {"$Dirt", CurrentDirectory() + 't'},
        {"$JD", sandbox.ProgramPath("")},
        {"$$L $HOME $D %s $", "$2 $HOME $D %s $"},
    };
    for (const auto& [text, expansion] : cases)
        EXPECT_EQ(expand(text), expansion);
}

} // namespace
} // namespace jarv::test
