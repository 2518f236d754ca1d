/*
 * Drives the Find and Replace dialogs through simulated clicks and typing, and checks the result
 * in the document, the status line and the dialog's own controls. In the drawn documents the bar
 * is the cursor and the corner signs enclose the mark. A dialog stays open between steps and acts
 * on whichever document is active at that moment, so several tests open, change or close documents
 * underneath it.
 */
#include "resources/dialogs/SearchDialogs.h"
#include "support/Drawing.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

namespace id = SearchControl;
using enum CommandId;
using test::DialogDriver;
using test::Draw;
using testing::HasSubstr;

using FindDialogTest = test::EditorTest;

TEST_F(FindDialogTest, StaysOpenAndStepsThroughTheMatches)
{
    Open("a.txt", "foo\nFoo foo\n");
    Run(SearchDialog);
    DialogDriver dialog = user.Dialog("Find");
    EXPECT_FALSE(dialog.IsEnabled(id::FindNext));

    // The line break at the end of the typed text triggers the search, so no click is needed. The
    // match at the cursor itself counts as the first one.
    user.Type("foo\n");
    EXPECT_EQ(Draw(Doc()), "⌜|foo⌟\nFoo foo");
    EXPECT_EQ(StatusLine(), "Search completed.");
    dialog.Click(id::MatchCase);
    // With the case now checked, "Foo" is passed over and the second line's "foo" is marked.
    dialog.Click(id::FindNext);
    EXPECT_EQ(Draw(Doc()), "foo\nFoo ⌜|foo⌟");

    dialog.Click(id::FindNext);
    EXPECT_THAT(StatusLine(), HasSubstr("Reached the end"));
    EXPECT_EQ(dialog.FocusedControl(), id::FindText);
    dialog.Click(id::Up);
    dialog.Click(id::FindNext);
    EXPECT_EQ(Draw(Doc()), "⌜|foo⌟\nFoo foo");
    dialog.Click(DialogButton::Cancel);

    // The search text, its history entry and both options must reach the other dialog, even though
    // the first was closed with Cancel: a search had been made by then.
    Run(ReplaceDialog);
    DialogDriver next = user.Dialog("Replace");
    EXPECT_EQ(next.TextOf(id::FindText), "foo");
    EXPECT_THAT(next.Items(id::FindText), testing::Contains("foo"));
    EXPECT_TRUE(next.IsChecked(id::MatchCase) && next.IsChecked(id::Up));
}

TEST_F(FindDialogTest, AFindTextTakesEachCharacterIntoTheCodePage)
{
    // The e is written as \x65 because a hex escape takes in every hex digit after it, and a plain
    // e would become part of \xDF. The check mark has no place in the code page and turns into
    // '?', which is why the text holds a real one to find.
    Open("a.txt", "Gr\xFC\xDF\x65 ?\n");
    Run(SearchDialog);
    DialogDriver dialog = user.Dialog("Find");
    dialog.Fill(id::FindText, "ße ✓");
    dialog.Click(id::FindNext);
    EXPECT_EQ(Draw(Doc()), "Gr\xFC⌜|\xDF\x65 ?⌟");
}

TEST_F(FindDialogTest, CancelBeforeAnySearchBringsTheSettingsBack)
{
    Open("a.txt", "alpha beta\n");
    Run(SearchWordCurrent);
    EXPECT_EQ(user.Dialog("Find").TextOf(id::FindText), "alpha");
    Run(SearchDirectionToggle);
    EXPECT_EQ(StatusLine(), "The search direction is 'Up'");
    user.Dialog("Find").Click(DialogButton::Cancel);
    // Toggles a second time to read the direction. Had Cancel kept 'Up', this toggle would report
    // the opposite.
    Run(SearchDirectionToggle);
    EXPECT_EQ(StatusLine(), "The search direction is 'Up'");
}

TEST_F(FindDialogTest, ReplacesInWhicheverDocumentIsActiveUnlessThatIsReadOnly)
{
    Open("a.txt", "a a\n");
    Run(ReplaceWordCurrent);
    DialogDriver dialog = user.Dialog("Replace");
    dialog.Fill(id::ReplaceText, "ä");
    dialog.Click(id::FindNext);
    dialog.Click(id::Replace);
    EXPECT_EQ(DocumentText(), "\xE4 a\n");

    Open("b.txt", "a\na a\n");
    Doc().SetReadOnly(true);
    // The tick is set while the document is read-only and outlasts the refused replacement, so the
    // next click on Replace changes the three occurrences at once.
    dialog.Click(id::ReplaceAll);
    dialog.Click(id::Replace);
    EXPECT_THAT(StatusLine(), HasSubstr("marked as 'Read Only'"));

    Doc().SetReadOnly(false);
    dialog.Click(id::Replace);
    EXPECT_EQ(StatusLine(), "Replacement completed with 3 occurrences changed.");
    // One undo step has to take back the three changes together.
    Doc().GetUndoStore().Undo();
    EXPECT_EQ(DocumentText(), "a\na a\n");

    dialog.Fill(id::FindText, "");
    EXPECT_FALSE(dialog.IsEnabled(id::Replace));
}

TEST_F(FindDialogTest, OutlivesItsDocument)
{
    Open("a.txt", "a\n");
    Run(ReplaceWordCurrent);
    DialogDriver dialog = user.Dialog("Replace");
    dialog.Click(id::FindNext);
    Run(WindowCloseAll);
    // No document is left here. The buttons must do nothing harmful and leave the dialog open,
    // while the command that opens a search dialog is refused.
    dialog.Click(id::FindNext);
    dialog.Click(id::Replace);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(Run(SearchDialog));
}

} // namespace
} // namespace jarv
