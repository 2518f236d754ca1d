#include "resources/Menus.h"
#include "resources/dialogs/ToolDialogs.h"
#include "tools/ToolsTest.h"

namespace jarv::test {
namespace {

using namespace testing;
using enum CommandId;
namespace id = BatchOptionsControl;

class ProjectTest : public ToolsTest {
protected:
    std::string OpenProject(std::string_view name, std::string_view content)
    {
        const std::string path = sandbox.Write(name, content);
        user.ExpectFileDialog("Open Project", {path});
        Run(ProjectOpen);
        return path;
    }
};

TEST_F(ProjectTest, MakeLeadsToTheLinesOfGccAndOfMakeItself)
{
    sandbox.Write("app/src/util.c", "\nint x = missing;\n");
    OpenProject("app/Makefile", "all:\n\tgcc -c src/util.c\n");

    RunToEnd(ProjectMake);
    EXPECT_EQ(StatusLine(), "Make completed with errors.");
    EXPECT_EQ(Listed(WindowKind::ProjectOutput).back(), "Command has completed.");
    Follow("undeclared");
    EXPECT_EQ(Place(), "util.c:2");
    Run(ProjectOutputView);
    Follow("make: ***");
    EXPECT_EQ(Place(), "Makefile:2");

    Run(ProjectOutputView);
    Follow("Command has completed.");
    EXPECT_EQ(StatusLine(), "The line selected does not contain a valid file name or line number.");
    Run(ProjectOutputCopy);
    EXPECT_THAT(user.ClipboardText(), HasSubstr("\ngcc -c src/util.c\n"));
}

TEST_F(ProjectTest, FollowsASubMakeIntoItsFolder)
{
    OpenProject("Makefile", WriteSubMake());

    RunToEnd(ProjectMake);
    EXPECT_EQ(StatusLine(), "Make completed with warnings.");
    Follow("error list.c:3:");
    EXPECT_EQ(Place(), "error list.c:3");
    EXPECT_EQ(Context().ActiveDocument()->File().Name(), sandbox.Path("sub dir/error list.c"));
}

TEST_F(ProjectTest, AGoodMakeSavesTheDocumentsAndLeavesThemInFront)
{
    for (const char* name : {"error_handler.c", "warning_log.c", "error notes.c", "warning notes.c"})
        sandbox.Write(name, "int f(void);\n");
    OpenProject(HostileName, "all: error_handler.o warning_log.o notes\n\t@cat notes.txt\nnotes:\n"
                             "\tgcc -Wall -c \"error notes.c\" 'warning notes.c'\n");
    Open("notes.txt", "");
    user.Type("typed\n");

    user.TakeBells();
    Run(ProjectMake);
    EXPECT_THAT(MenuItems(MenuName::Project), Contains(StartsWith("(Make")));
    user.WaitUntil([this] { return !IsBusy(); });
    EXPECT_EQ(StatusLine(), "Make completed successfully.");
    EXPECT_EQ(user.TakeBells(), 0);
    EXPECT_THAT(Listed(WindowKind::ProjectOutput),
                ElementsAre(HasSubstr("error_handler.c"), HasSubstr("warning_log.c"), HasSubstr("notes.c"),
                            "typed", "", "", _));
    EXPECT_EQ(Place(), "notes.txt:2");
    EXPECT_FALSE(FileExists("x"));
}

TEST_F(ProjectTest, IsRememberedUntilItIsClosed)
{
    Run(ProjectMake);
    EXPECT_EQ(StatusLine(), "No project is currently loaded!");
    const std::string path = OpenProject("App.mak", "all:\n\t@echo warning: old\n");
    EXPECT_EQ(StatusLine(), "Project '" + path + "' opened successfully");
    RunToEnd(ProjectMake);

    Restart();
    EXPECT_THAT(MenuItems(MenuName::Project), Contains("Close\t'App.mak'"));
    EXPECT_EQ(GetManagers().toolVariables.Expand("$PB|$pf|$PDR|$ProjectDir"),
              "App|App.mak||" + sandbox.Path(""));
    RunToEnd(ProjectOutputView);
    EXPECT_EQ(StatusLine(), "Make completed with warnings.");

    Run(ProjectClose);
    EXPECT_FALSE(FileExists("app.err"));
    Run(ProjectCurrent);
    EXPECT_EQ(StatusLine(), "No project currently open");

    RemoveFile(OpenProject("gone.mak", ""));
    Run(ProjectMake);
    EXPECT_EQ(StatusLine(), "Error opening the '" + sandbox.Path("gone.mak") + "' project file.");
}

TEST_F(ProjectTest, DeletesOnlyAnErrorFileThatARunWrote)
{
    sandbox.Write("app.err", "mine");
    OpenProject("app.mak", "all:\n\t@echo made\n");
    Run(ProjectClose);
    EXPECT_EQ(sandbox.Read("app.err"), "mine");

    OpenProject("app.mak", "all:\n\t@echo made\n");
    Open("app.c", "int f(void) { int unused; return 0; }\n");
    for (const CommandId run : {ProjectMake, CompilerCompile, ProjectMake, ProjectMake})
        RunToEnd(run);
    Run(ProjectClose);
    EXPECT_THAT(ListFiles("."), ElementsAre("JarvCC.BAT", "app.c", "app.err~", "app.mak", "app.o"));
    EXPECT_EQ(sandbox.Read("app.err~"), "mine");
}

TEST_F(ProjectTest, ACompileAndAMakeInOneFolderKeepOutOfEachOthersFiles)
{
    StartWith("Compiler", "Command0=|echo compiled\n[Project]\nCommand=make -f %s\nDebug=YES\nDisplay=0");
    OpenProject("app.mak", "all:\n\t@echo made; while [ -e app.mak -a ! -e go ]; do sleep 0.05; done\n");
    Open("app.c", "");
    Run(ProjectMake);
    Run(CompilerCompile);
    EXPECT_EQ(StatusLine(), "Spawn currently active, please wait.");

    sandbox.Write("go", "");
    user.WaitUntil([this] { return !IsBusy(); });
    EXPECT_THAT(Listed(WindowKind::ProjectOutput), ElementsAre("made", "", _));
    RunToEnd(CompilerCompile);
    EXPECT_THAT(Listed(WindowKind::CompilerOutput), ElementsAre("compiled", "", _));

    RunToEnd(ProjectMake);
    EXPECT_THAT(sandbox.Read("JarvCC.BAT"), EndsWith("pause\r\n"));
    Run(FileClose);
    EXPECT_THAT(sandbox.Read("JarvCC.BAT"), EndsWith("pause\r\n"));
}

TEST_F(ProjectTest, TheOptionsSurviveARestart)
{
    user.ExpectDialog("Project Options", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(id::CommandLine), "jStdErr make -f sample.mak");
        dialog.Click(id::CaptureErrors);
        EXPECT_EQ(dialog.TextOf(id::CommandLine), "make -f sample.mak");

        dialog.Fill(id::CommandLine, "make all");
        user.ExpectMessageBox("Bad command line supplied.");
        dialog.Click(id::Update);
        dialog.Fill(id::CommandLine, "make -k -f SAMPLE.MK NAME=" + std::string(300, 'x'));
        dialog.Click(id::Update);
    });
    Run(ProjectSetup);

    user.ExpectDialog("Project Options", [&](DialogDriver& dialog) {
        dialog.Click(id::UseOtherFile);
        EXPECT_EQ(dialog.TextOf(id::RunFile), "");
        EXPECT_FALSE(dialog.IsEnabled(id::CommandLine));
        dialog.Fill(id::RunFile, "Build.sh");
        user.ExpectMessageBox("'Build.sh'", Answer::Yes);
        dialog.Click(id::Update);
    });
    Run(ProjectSetup);

    Restart();
    user.ExpectDialog("Project Options", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(id::RunFile), "Build.sh");
        dialog.Click(id::UseJarvFile);
        EXPECT_EQ(dialog.TextOf(id::RunFile), "JarvCC.BAT");
        EXPECT_EQ(dialog.TextOf(id::CommandLine), "make -k -f sample.mk NAME=" + std::string(300, 'x'));
        dialog.Click(DialogButton::Cancel);
    });
    Run(ProjectSetup);
}

} // namespace
} // namespace jarv::test
