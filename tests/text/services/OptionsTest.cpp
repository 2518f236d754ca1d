/*
 * Checks that options start with defaults, are saved to an INI file beside the program when the
 * object is destroyed, and come back in the next one. The tests therefore put an Options object in
 * a block of its own and look at the file or make a second object afterwards. They also cover odd
 * values in the file and finding files regardless of case.
 */
#include "text/services/Options.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class OptionsTest : public testing::Test {
protected:
    test::Sandbox sandbox;
    // Needs the sandbox, which must stay declared before it.
    const std::string program = sandbox.Path("Jarv");
};

TEST_F(OptionsTest, AFreshStartMakesItsDirectoriesAndSavesTheDefaults)
{
    {
        Options options(program);
        EXPECT_EQ(options.Directory(ProgramDirectory::Program), sandbox.Path(""));
        EXPECT_EQ(options.Directory(ProgramDirectory::Backup), sandbox.Path("jbackup/"));
        EXPECT_EQ(options.FontDetails(), (FontDescription{.face = "Courier", .pitchAndFamily = 1}));
    }
    for (const char* name : {"jHelp", "jbackup", "jConfig", "jMacros", "jExample", "jSpell", "jScript"})
        EXPECT_TRUE(IsDirectory(name)) << name;
    // Sections for the mouse and for regular expressions are not written while they hold defaults.
    EXPECT_THAT(
        sandbox.Read("Jarv.INI"),
        AllOf(StartsWith("[Editor Options]\r\nWrapColumn=80\r\nFileReadOnly=0\r\nFileMustExist=1\r\n"),
              HasSubstr("SearchInclude=1\r\nKeymap=<Default Keymap>\r\n\r\n[Keyboard Options]"),
              HasSubstr("Filter9=\r\n\r\n[History]\r\nLastDirectoryUsed=" + CurrentDirectory()),
              Not(HasSubstr("Mouse")), Not(HasSubstr("Regular"))));
}

TEST_F(OptionsTest, SurviveARestart)
{
    // The file, its section and its keys are found in any case. A 7 counts as true, "72 wide"
    // gives 72, and a tab size of 0 or an empty value leaves the default.
    sandbox.Write("jarv.ini", "[editor options]\nclock24hour=7\nTabSize=0\nWrapColumn=72 wide\nMakeSound=\n"
                              "[Mouse Options]\nMouseMark1=2\n[RegularExpress]\nLines=[0-9]+\n");
    const FontDescription font{"Mono", -13, 7, 700, true, false, true, 49};
    {
        Options options(program);
        options.DisplayMode = ShowMode::Restore;
        options.Filters[0] = "a|";
        options.Filters[8] = "b|";
        options.DefaultSearchPath = "/usr/include";
        // Set here, yet 0 after the restart: this one is not saved.
        options.SmartBraceMode = 1;
        options.SetFontDetails(font);
        // The directory to come back to is the current one when the object is destroyed, so this
        // must happen inside the block.
        ChangeDirectory("jHelp");
    }
    ChangeDirectory("/");

    const Options options(program);
    EXPECT_TRUE(options.Clock24Hour);
    EXPECT_TRUE(options.MakeSound);
    EXPECT_EQ(options.TabSize, 3);
    EXPECT_EQ(options.WrapColumn, 72);
    EXPECT_EQ(options.MouseMark1, MarkKind::Stream);
    EXPECT_EQ(options.RegexLines, "[0-9]+");
    EXPECT_EQ(options.DisplayMode, ShowMode::Restore);
    // The empty filters between the first and the ninth leave no trace in the joined string.
    EXPECT_EQ(options.FilterString(), "a|b|");
    EXPECT_EQ(options.DefaultSearchPath, "/usr/include");
    EXPECT_EQ(options.SmartBraceMode, 0);
    EXPECT_EQ(options.FontDetails(), font);
    options.RestoreLastDirectory();
    EXPECT_EQ(CurrentDirectory(), sandbox.Path("jHelp"));
    // An option that was not changed keeps its line as the user wrote it, with its own case and
    // value.
    EXPECT_THAT(sandbox.Read("jarv.ini"), HasSubstr("clock24hour=7\n"));
}

TEST_F(OptionsTest, ATabSizeThatColumnsCannotBeCountedWithIsIgnored)
{
    const std::pair<std::string, int> cases[] = {{"-1", 3}, {"16", 16}, {"99999999", 3}};
    for (const auto& [text, size] : cases) {
        // Written anew for each case, since the Options object of the round before has saved its
        // own values.
        sandbox.Write("Jarv.INI", "[Editor Options]\nTabSize=" + text);
        EXPECT_EQ(Options(program).TabSize, size) << text;
    }
}

TEST_F(OptionsTest, OwnFilesAreFoundIgnoringCase)
{
    const Options options(program);
    const std::string existing = sandbox.Write("jConfig/mine.bnd", "");
    // An existing file is returned under the name it has on disk, a new one under the name asked
    // for.
    EXPECT_EQ(options.OwnFile(ProgramDirectory::Configuration, "Mine.BND"), existing);
    EXPECT_EQ(options.OwnFile(ProgramDirectory::Configuration, "New.BND"), sandbox.Path("jConfig/New.BND"));
}

} // namespace
} // namespace jarv
