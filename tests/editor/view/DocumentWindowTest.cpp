/*
 * Checks what a document window tells its surroundings: its title, its part of the status bar, the
 * question before unsaved text is dropped, and the syntax profile chosen by the file name. The
 * fixture's accessors go through the active pane at every call, so they follow each Open or
 * Activate, and a test that needs an earlier window keeps a reference to it. Where a state is
 * changed directly instead of by a key, Settle comes first so that title and status bar can catch
 * up.
 */
#include "editor/view/DocumentWindow.h"

#include "controls/bars/StatusPanel.h"
#include "editor/EditorFrame.h"
#include "language/syntax/ExtensionProfile.h"
#include "support/PaneTest.h"

namespace jarv::test {
namespace {

class DocumentWindows : public PaneTest {
protected:
    DocumentWindow& Window() { return Pane().Window(); }
    std::string Field(StatusPanel::Field field) { return Frame().GetStatusPanel().Pane(field).GetText(); }
    std::string ChangedField() { return Field(StatusPanel::Field::Changed); }
};

TEST_F(DocumentWindows, TheTitleAndTheStatusBarShowTheState)
{
    const std::string path = Open("Main.c", "one\n\ttwo\n");
    EXPECT_EQ(ActiveTitle(), path);

    user.Press("Down Right");
    user.Type("x");
    EXPECT_EQ(ActiveTitle(), path + "*");
    EXPECT_EQ(ChangedField(), "CHG");
    EXPECT_EQ(Field(StatusPanel::Field::Position), " L:00002 C:0005");

    Window().ToggleTitlePath(false);
    Doc().SetReadOnly(true);
    user.Settle();
    // The text is still modified, but read-only takes precedence in both places: no star in the
    // title, and RO instead of CHG.
    EXPECT_EQ(ActiveTitle(), "Main.c (RO)");
    EXPECT_EQ(ChangedField(), " RO");
}

TEST_F(DocumentWindows, TheStatusBarSpeaksOfTheActiveDocumentOnly)
{
    Open("a.txt", "a\n");
    user.Type("x");
    DocumentWindow& first = Window();
    Open("b.txt", "b\n");
    EXPECT_EQ(ChangedField(), "");

    // Changes the window in the background. The field belongs to b.txt by now and must stay empty.
    first.GetDocument().SetReadOnly(true);
    user.Settle();
    EXPECT_EQ(ChangedField(), "");

    first.GetDocument().SetReadOnly(false);
    user.Settle();
    first.Activate();
    EXPECT_EQ(ChangedField(), "CHG");

    // As a script does it, with no idle time in between.
    ASSERT_EQ(first.SaveIfModified(), SaveResult::Saved);
    first.Pane().Activate();
    // The save and this new change fall between two updates of the status bar. The field must end
    // with CHG, even though it said the same before the save.
    first.GetDocument().CurrentLine().TypeText("y");
    user.Settle();
    EXPECT_EQ(ChangedField(), "CHG");
}

// QuerySave returns true only when the text may be let go. Cancelling the question or the file
// dialog that follows Yes both give false, while a completed save or the answer No gives true.
// After No the file still holds "text", without the " more" typed later.
TEST_F(DocumentWindows, TheSaveQuestionLetsGoOnlyOfWhatIsSavedOrGivenUp)
{
    Run(CommandId::FileNew);
    user.Type("text");

    user.ExpectMessageBox("'untitled.txt' has been changed", Answer::Cancel);
    EXPECT_FALSE(Window().QuerySave());

    user.ExpectMessageBox("has been changed", Answer::Yes);
    user.ExpectFileDialog("Save As File", {});
    EXPECT_FALSE(Window().QuerySave());

    user.ExpectMessageBox("has been changed", Answer::Yes);
    user.ExpectFileDialog("Save As File", {"new.txt"});
    EXPECT_TRUE(Window().QuerySave());

    user.Type(" more");
    user.ExpectMessageBox("has been changed", Answer::No);
    EXPECT_TRUE(Window().QuerySave());
    EXPECT_EQ(sandbox.Read("new.txt"), "text\n");
}

TEST_F(DocumentWindows, SaveAsBringsTheProfileOfTheNewExtensionOrChangesNothing)
{
    const auto hasKeywords = [&] { return !Pane().Profile().Settings().keywords.empty(); };
    // The folder is named like a C file on purpose: its ".c" must not be taken for the extension
    // of notes.txt, nor below for that of Makefile, which has none.
    const std::string path = Open("v1.c/notes.txt", "int\n");

    // The folder does not exist, so the save fails, and neither the title nor the profile may have
    // switched already.
    EXPECT_FALSE(Window().SaveAs(sandbox.Path("missing/notes.c")));
    EXPECT_EQ(ActiveTitle(), path);
    EXPECT_FALSE(hasKeywords());

    EXPECT_TRUE(Window().SaveAs(sandbox.Path("notes.c")));
    EXPECT_EQ(ActiveTitle(), sandbox.Path("notes.c"));
    EXPECT_TRUE(hasKeywords());

    Open("v1.c/Makefile", "all:\n");
    EXPECT_FALSE(hasKeywords());
}

TEST_F(DocumentWindows, ClosingTheLastDocumentEmptiesTheStatusBar)
{
    Open("a.txt", "one\ntwo\n");
    user.Press("Down");
    // The case is meant for a maximized window, so the test stops here if the window is in another
    // state.
    ASSERT_EQ(Window().CurrentShowMode(), ShowMode::Maximized);

    Run(CommandId::FileClose);
    user.Settle();
    EXPECT_EQ(Field(StatusPanel::Field::Position), "");
}

} // namespace
} // namespace jarv::test
