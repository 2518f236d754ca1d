/*
 * Exercises two kinds of help through keys and commands: the editor's own manual, a text file of
 * topics, and WinHelp files that are looked up through indexes in the `jHelp` folder. Tests write
 * or build a small help file, trigger help and compare the text of the page, finding the window by
 * its title. What happens inside a modal dialog is passed to ExpectDialog beforehand, because the
 * command that opens the dialog does not return until it is closed.
 */
#include "kit/system/FileSystem.h"
#include "kit/ui/KitHelpWindow.h"
#include "language/help/HelpIndex.h"
#include "resources/dialogs/QuickHelpDialogs.h"
#include "support/EditorTest.h"
#include "support/HelpFiles.h"

#include <gmock/gmock.h>

namespace jarv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Text before the first topic is skipped. The numbers after a topic's name are the contexts it
// answers; `index` has none, so a context that no topic here lists leads to the index. The first
// line of a topic is its title, which is also what a link to it shows.
constexpr std::string_view SampleManual = R"(Not a topic.
@topic index
Contents
Read
[[saving]] first.

@topic saving 61484 52299
Saving
# Keys
- Press `[[Ctrl+S]]`
  twice.

    kept   as `it` is

    and more
)";

class Help : public EditorTest {
protected:
    std::string Shown(std::string_view book) { return user.Dialog(book).TextOf(HelpWindowControl::Page); }

    void CloseHelp() { user.Press("Escape"); }

    // Builds a WinHelp file with a topic for each keyword and puts its index where the editor
    // looks for it. The result is the path of the help file, not of the index. Topics are numbered
    // from zero, so the second keyword belongs to `Topic 1`.
    std::string Install(const std::string& title, const std::vector<std::string>& keywords)
    {
        const std::string path = MakeWinHelpFile(sandbox, title + ".hlp", title, keywords);
        MakeDirectory(sandbox.ProgramPath("jHelp"));
        EXPECT_EQ(BuildHelpIndex(path, sandbox.ProgramPath("jHelp/" + title + ".JIX")), HelpFileResult::Ok);
        return path;
    }
};

TEST_F(Help, LinksTheIndexAndBackLeadThroughTheManual)
{
    sandbox.Write(sandbox.ProgramPath("Jarv.hlp"), SampleManual);
    Start();
    user.Press("F1");
    EXPECT_EQ(Shown("Jarv Help"), "Contents\nRead Saving first.");

    user.Press("Tab Return");
    // Ordinary lines are joined into a paragraph, while the indented ones keep their breaks,
    // spaces and backquotes. Brackets inside backquotes are plain text and no link.
    EXPECT_EQ(Shown("Jarv Help"), "Saving\nKeys\n•\tPress [[Ctrl+S]] twice.\nkept   as `it` is\n\nand more");
    user.Press("Alt+I");
    EXPECT_THAT(Shown("Jarv Help"), StartsWith("Contents"));
    // Going to the index is a step like any other, so back returns to the topic that was left.
    user.Press("Alt+B");
    EXPECT_THAT(Shown("Jarv Help"), StartsWith("Saving"));
}

TEST_F(Help, F1OpensTheTopicOfAMenuItemOrOfAModalDialogAndTheIndexForAnyOther)
{
    sandbox.Write(sandbox.ProgramPath("Jarv.hlp"), SampleManual);
    Open("a.txt", "");
    // The arrow keys only highlight a menu item; F1 then asks for that item's context instead of
    // running it.
    user.Press("Alt+F Down Down Down F1");
    EXPECT_THAT(Shown("Jarv Help"), StartsWith("Saving"));
    CloseHelp();

    user.ExpectDialog("About Jarv", [&](DialogDriver& dialog) {
        user.Press("F1");
        EXPECT_THAT(Shown("Jarv Help"), StartsWith("Contents"));
        dialog.Click(DialogButton::Ok);
    });
    Run(CommandId::HelpAbout);

    user.ExpectDialog("Editor Options", [&](DialogDriver& dialog) {
        // The help window must take keys while the modal dialog is still open underneath, here to
        // reach the index as well.
        user.Press("F1");
        EXPECT_THAT(Shown("Jarv Help"), StartsWith("Saving"));
        user.Press("Alt+I");
        EXPECT_THAT(Shown("Jarv Help"), StartsWith("Contents"));
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::OptionsEditor);
}

TEST_F(Help, F1InAFileDialogOpensTheTopicOfItsNumberOrTheIndex)
{
    Open("a.txt", "");
    // Records a one-key macro so that there is something to save when MacroSave runs below.
    Run(CommandId::MacroRecordToggle);
    user.Type("a");
    Run(CommandId::MacroRecordToggle);
    const struct {
        CommandId command;
        std::string dialog;
        std::string topic;
    } cases[] = {
        {CommandId::MacroLoad, "Load Macro", "Load Macro"},
        {CommandId::MacroSave, "Save Macro", "Save Macro"},
        {CommandId::ProjectOpen, "Open Project", "Open Project"},
        {CommandId::FileOpen, "Open File", "Jarv Help"},
    };
    for (const auto& [command, dialog, topic] : cases) {
        user.ExpectDialog(dialog, [&](DialogDriver&) {
            user.Press("F1");
            // The added line break makes the whole title line count, not just its beginning.
            EXPECT_THAT(Shown("Jarv Help"), StartsWith(topic + "\n")) << dialog;
            // One Escape is for the help window and one for the file dialog, which has to close
            // before Run can return.
            user.Press("Escape Escape");
        });
        Run(command);
    }
}

TEST_F(Help, AMissingManualIsReported)
{
    RemoveFile(sandbox.ProgramPath("Jarv.hlp"));
    Run(CommandId::HelpKeys);
    EXPECT_EQ(StatusLine(), "Error loading '" + sandbox.ProgramPath("Jarv.hlp") + "' help file!");
}

TEST_F(Help, QuickConfigurationIndexesAndRemovesHelpFiles)
{
    namespace id = QuickConfigControl;
    // The second dot and the capital extension are deliberate: just the last extension is
    // replaced, giving `Lib.v2.JIX`.
    MakeWinHelpFile(sandbox, ".docs/Lib.v2.HLP", "Library", {"open"});
    sandbox.Write(".docs/junk.hlp", "junk");
    user.ExpectDialog("Quick Configuration", [&](DialogDriver& dialog) {
        // Selecting a folder offers nothing to add; a double click goes into it.
        dialog.Select(id::Directory, "[.docs]");
        EXPECT_FALSE(dialog.IsEnabled(id::Add));
        dialog.DoubleClick(id::Directory, "[.docs]");
        EXPECT_THAT(dialog.Items(id::Directory), ElementsAre("Lib.v2.HLP", "junk.hlp", "[..]"));

        user.ExpectMessageBox("Error processing 'junk.hlp' help file.\nUnknown help file format.");
        dialog.DoubleClick(id::Directory, "junk.hlp");
        dialog.DoubleClick(id::Directory, "Lib.v2.HLP");
        dialog.Click(id::Add);
        EXPECT_THAT(dialog.Items(id::Indexed), ElementsAre("Lib.v2.hlp"));
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::HelpQuickSetup);
    // The index is written when the file is added, so Cancel does not take it back.
    EXPECT_THAT(ListFiles(sandbox.ProgramPath("jHelp")), ElementsAre("Lib.v2.JIX"));

    user.ExpectDialog("Quick Configuration", [&](DialogDriver& dialog) {
        dialog.Select(id::Indexed, "Lib.v2.hlp");
        dialog.Click(id::Remove);
        EXPECT_FALSE(dialog.IsEnabled(id::Remove));
        dialog.Click(DialogButton::Ok);
    });
    Run(CommandId::HelpQuickSetup);
    EXPECT_THAT(ListFiles(sandbox.ProgramPath("jHelp")), ElementsAre());
}

TEST_F(Help, QuickHelpOpensTheOneMatchAndOffersSeveral)
{
    Open("a.txt", "OPEN\n");
    Install("First", {"close", "open file"});
    Run(CommandId::HelpQuickHelp);
    // The word at the caret, `OPEN`, is matched without regard to case and as the beginning of a
    // keyword, so it finds `open file`. A single match opens without asking.
    EXPECT_EQ(Shown("First"), "open file\nTopic 1\nAll about open file.\n\nfirst();\n  second();");
    CloseHelp();

    Install("Second", {"open", "shut"});
    user.ExpectDialog("Quick Help", [&](DialogDriver& dialog) {
        // The exact keyword in the second file does not push out the longer one in the first; both
        // are offered.
        EXPECT_THAT(dialog.Items(QuickSearchControl::Matches), ElementsAre("First", "Second"));
        user.Press("Down Return");
    });
    Run(CommandId::HelpQuickHelp);
    EXPECT_THAT(Shown("Second"), HasSubstr("All about open."));
    CloseHelp();

    user.ExpectDialog("Quick Help", [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(QuickSearchControl::Keyword), "OPEN");
        dialog.Fill(QuickSearchControl::Keyword, "nothing");
        user.Press("Return");
        EXPECT_EQ(StatusLine(), "Topic 'nothing' not found.");
        // Typing replaces the keyword that failed, and its beginning is enough to find `close`.
        user.Type("clo\n");
        EXPECT_THAT(dialog.Items(QuickSearchControl::Matches), ElementsAre("First"));
        dialog.DoubleClick(QuickSearchControl::Matches, "First");
    });
    Run(CommandId::HelpQuickSearch);
    EXPECT_THAT(Shown("First"), HasSubstr("All about close."));
}

TEST_F(Help, QuickHelpFollowsAHelpFileToTheProgramAndForgetsOneThatIsGone)
{
    Open("a.txt", "open\n");
    const std::string path = Install("Moved", {"open"});
    // The index was built for the old place. A help file that is no longer there is also looked
    // for in the program folder.
    const std::string moved = sandbox.Write(sandbox.ProgramPath("Moved.hlp"), sandbox.Read(path));
    RemoveFile(path);
    Run(CommandId::HelpQuickHelp);
    EXPECT_THAT(Shown("Moved"), HasSubstr("All about open."));

    RemoveFile(moved);
    Run(CommandId::HelpQuickHelp);
    EXPECT_EQ(StatusLine(), "Topic 'open' not found.");
    // The first failed lookup drops the index of the lost file, so the second finds no help files
    // at all.
    Run(CommandId::HelpQuickHelp);
    EXPECT_THAT(StatusLine(), StartsWith("No 'WinHelp' files are installed."));
}

TEST_F(Help, ATopicThatCannotBeDecodedGivesTheKeywordsFromThereOn)
{
    Open("a.txt", "open\n");
    const std::string path = Install("Odd", {"close", "open", "shut"});
    std::string content = sandbox.Read(path);
    // Two bytes replace two, turning `|TOPIC` into `|XOPIC`: the topics can no longer be found by
    // name, but no offset in the file moves.
    sandbox.Write(path, content.replace(content.find("|TOPIC"), 2, "|X"));
    Run(CommandId::HelpQuickHelp);
    // The page lists keywords from the requested one onwards, so `close` is not among them.
    EXPECT_THAT(Shown("Odd"), testing::MatchesRegex("Odd\n.*cannot be shown[^\n]*\n•\topen\n•\tshut"));
}

} // namespace
} // namespace jarv::test
