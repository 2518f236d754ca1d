/*
 * Runs the spelling dialog over small documents and follows where the check stops, what the
 * buttons do to the text and what the status line says. Check awaits the dialog under the title of
 * the default dictionary and hands it to a callback, and Misspellings builds on it to collect the
 * stops. A test that expects another title, or no dialog, runs the command itself. Ignored words
 * last for the session, while added words and options are kept across Restart.
 */
#include "editor/EditorFrame.h"
#include "language/spelling/SpellDictionary.h"
#include "resources/dialogs/SpellingDialogs.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using test::DialogDriver;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace SpellControl;

constexpr std::string_view Complete = "The spell checking of the document is complete.";

class SpellingTest : public test::EditorTest {
protected:
    void Check(CommandId command, std::function<void(DialogDriver&)> work)
    {
        user.ExpectDialog("Spelling: American English", std::move(work));
        EXPECT_TRUE(Run(command));
    }

    /// Ignores each word at which the check stops.
    std::vector<std::string> Misspellings()
    {
        std::vector<std::string> words;
        Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
            // The limit of ten ends the loop even if the check should keep stopping at the same
            // word.
            while (dialog.IsEnabled(Ignore) && words.size() < 10) {
                words.push_back(dialog.TextOf(Word));
                dialog.Click(Ignore);
            }
            dialog.Click(DialogButton::Cancel);
        });
        return words;
    }
};

TEST_F(SpellingTest, FirstRunChangesIgnoresAndAddsWords)
{
    // In a .c file the code is passed over: the stops are in the comments, and neither int nor
    // puts is one.
    Open("a.c", "int x;\t// a speling of frobnitz\n/* frobnitz and quuxly */\nputs(\"quuxly\");\n");
    Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
        EXPECT_EQ(MarkedOrWordText(Doc()), "speling");
        EXPECT_EQ(StatusLine(), "The spelling of the word 'speling' is unknown.");
        dialog.DoubleClick(Suggestions, "spelling");
        EXPECT_EQ(dialog.TextOf(Word), "frobnitz");
        dialog.Click(Ignore);
        // Ignoring frobnitz once covers its second use as well, and adding quuxly also settles the
        // one inside the string.
        EXPECT_EQ(dialog.TextOf(Word), "quuxly");
        dialog.Click(Add);
        EXPECT_EQ(StatusLine(), Complete);
        EXPECT_FALSE(dialog.IsEnabled(Change));
        EXPECT_EQ(dialog.FocusedControl(), DialogButton::Cancel);
        dialog.Click(DialogButton::Cancel);
    });
    EXPECT_THAT(DocumentText(), HasSubstr("\t// a spelling of frobnitz\n"));
    EXPECT_FALSE(Doc().HasMark());
    // No dialog is awaited here: with the words corrected, ignored or added, the check reports its
    // end on the status line alone.
    Run(CommandId::SpellingDocument);
    EXPECT_EQ(StatusLine(), Complete);

    Run(CommandId::FileSave);
    Restart();
    Open("b.c", "// quuxly frobnitz\n");
    // Ignored words are forgotten by the restart and added words are not, so only frobnitz stops
    // the check.
    EXPECT_THAT(Misspellings(), ElementsAre("frobnitz"));
}

TEST_F(SpellingTest, CheckRunsFromTheCursorLineRoundToIt)
{
    Open("a.txt", "onne\ntwwo\nthrre foour\n");
    // From the end of line three the check still begins at the start of that line, then wraps
    // round to the first and ends with the second.
    user.Press("Down Down End");
    EXPECT_THAT(Misspellings(), ElementsAre("thrre", "foour", "onne", "twwo"));
}

TEST_F(SpellingTest, TypedWordsReplaceOnlyTheWordEvenInOverwriteMode)
{
    Open("a.txt", "teh cat zzork qqat\n");
    // In overwrite mode a plain insertion of "another" for "teh" would run over the text behind
    // it; the four extra letters must push "cat" along instead.
    Run(CommandId::InsertModeToggle);
    Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
        dialog.Fill(Word, "another");
        dialog.Click(Change);

        dialog.Fill(Word, "zzorkmid");
        // The word "another" is known and goes in unasked, but zzorkmid needs consent: No leaves
        // zzork in place and the dialog still at it, Yes replaces it.
        user.ExpectMessageBox("'zzorkmid' you have entered was not found", Answer::No);
        dialog.Click(Change);
        EXPECT_EQ(DocumentText(), "another cat zzork qqat\n");
        user.ExpectMessageBox("'zzorkmid' you have entered was not found", Answer::Yes);
        dialog.Click(Change);

        dialog.Fill(Word, "");
        dialog.Click(Change);
        EXPECT_EQ(StatusLine(), "No word has been selected.");
        dialog.Fill(Word, "the cat");
        dialog.Click(Change);
        dialog.Click(DialogButton::Cancel);
    });
    EXPECT_EQ(DocumentText(), "another cat zzorkmid the \n");
}

TEST_F(SpellingTest, ChangeIsRefusedOnAReadOnlyDocument)
{
    Open("a.txt", "speling\n");
    Doc().SetReadOnly(true);
    Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
        dialog.DoubleClick(Suggestions, "spelling");
        EXPECT_THAT(StatusLine(), HasSubstr("'Read Only'"));
        EXPECT_EQ(dialog.TextOf(Word), "speling");
        dialog.Click(DialogButton::Cancel);
    });
    EXPECT_EQ(DocumentText(), "speling\n");
}

TEST_F(SpellingTest, DialogOutlivesAWindowThatIsClosedUnderIt)
{
    Open("a.txt", "speling\nzzork\n");
    Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
        // The document goes away while the dialog still lists its suggestions, so the double click
        // must find that there is nothing left to change.
        EXPECT_TRUE(Frame().CloseChildWindow(*Frame().ActiveWindow()));
        user.Settle();
        dialog.DoubleClick(Suggestions, "spelling");
        EXPECT_FALSE(dialog.IsEnabled(Ignore));
        dialog.Click(DialogButton::Cancel);
    });
}

TEST_F(SpellingTest, OneWordIsTheMarkedTextOrTheWordAtTheCursor)
{
    EXPECT_FALSE(Run(CommandId::SpellingWordCurrent));
    EXPECT_EQ(StatusLine(), "Action can only be performed on an active document!");

    Open("a.txt", "speling get_speling\n");
    const auto correct = [](DialogDriver& dialog) { dialog.DoubleClick(Suggestions, "spelling"); };
    // Columns 12 to 19 cover the second speling without get_, the end being exclusive; the mark
    // thus limits the check to part of a word.
    Doc().MarkColumnBlock({Column{12}, LineNumber{0}}, {Column{19}, LineNumber{0}});
    Check(CommandId::SpellingWordCurrent, correct);
    EXPECT_EQ(DocumentText(), "speling get_spelling\n");

    user.Press("Home Right");
    Check(CommandId::SpellingWordCurrent, correct);
    EXPECT_EQ(DocumentText(), "spelling get_spelling\n");
    user.Press("Left");
    Run(CommandId::SpellingWordCurrent);
    EXPECT_EQ(StatusLine(), "The spelling of the word 'spelling' is OK.");
}

TEST_F(SpellingTest, OptionsTakeEffectAtOnceAndAfterARestart)
{
    // Saved in the folder that the options dialog lists, and given a title, because the dialog
    // shows titles rather than file names.
    SpellDictionary pets(sandbox.ProgramPath("jSpell/pets.dic"));
    pets.SetTitle("Pets");
    ASSERT_TRUE(pets.AddWord("cat") && pets.Save());

    Open("a.txt", "x25 cat dog zzz\n");
    Check(CommandId::SpellingDocument, [&](DialogDriver& dialog) {
        user.ExpectDialog("Spell Options", [](DialogDriver& options) {
            EXPECT_THAT(options.Items(SpellOptionsControl::Dictionaries),
                        ElementsAre("American English", "Pets"));
            EXPECT_EQ(options.TextOf(SpellOptionsControl::CurrentDefault), "American English");
            options.DoubleClick(SpellOptionsControl::Dictionaries, "Pets");
            options.Click(SpellOptionsControl::Numbers);
            options.Click(DialogButton::Ok);
        });
        dialog.Click(SpellControl::Options);
        EXPECT_EQ(dialog.Title(), "Spelling: Pets");
        dialog.Click(DialogButton::Cancel);
    });

    Restart();
    Open("b.txt", "cat x25\n");
    user.ExpectDialog("Spelling: Pets", [](DialogDriver& dialog) {
        // Stopping at x25 and not at cat shows that both choices lasted: Pets knows cat, and words
        // with digits are being checked.
        EXPECT_EQ(dialog.TextOf(Word), "x25");
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::SpellingDocument);
}

TEST_F(SpellingTest, TheLongestTitleIsShownWhole)
{
    const std::string title(SpellDictionary::MaxTitle, 'W');
    SpellDictionary wide(sandbox.ProgramPath("jSpell/wide.dic"));
    wide.SetTitle(title);
    ASSERT_TRUE(wide.Save());
    user.ExpectDialog("Spell Options", [&](DialogDriver& options) {
        EXPECT_EQ(options.ToolTipOf(SpellOptionsControl::Dictionaries, title), title);
        options.DoubleClick(SpellOptionsControl::Dictionaries, title);
        EXPECT_EQ(options.TextOf(SpellOptionsControl::CurrentDefault), title);
        EXPECT_TRUE(options.ShowsAllOf(SpellOptionsControl::CurrentDefault));
        options.Click(DialogButton::Cancel);
    });
    Run(CommandId::OptionsSpelling);
}

TEST_F(SpellingTest, CheckGoesOnWithoutAMainDictionary)
{
    // The named file does not exist, so no main dictionary is loaded, and even cat counts as
    // unknown.
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"), "[Spelling]\r\nDictionary=Gone.DIC\r\n");
    Open("a.txt", "cat");
    user.ExpectDialog("Spelling: No Dictionary Loaded", [&](DialogDriver& dialog) {
        EXPECT_EQ(StatusLine(), "Warning, the loading of the primary dictionary failed!");
        EXPECT_EQ(dialog.TextOf(Word), "cat");
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::SpellingDocument);
}

TEST_F(SpellingTest, ADictionaryThatCannotBeReadIsNamedByItsFile)
{
    const std::string damaged =
        "The 'Broken.DIC' information file is of an unknown format or has been corrupted.";
    sandbox.Write(sandbox.ProgramPath("jSpell/Broken.DIC"), "no dictionary");
    user.ExpectDialog("Spell Options", [&](DialogDriver& options) {
        EXPECT_EQ(StatusLine(), damaged);
        // The damaged file is reported and left out of the list, while American English is still
        // offered.
        EXPECT_THAT(options.Items(SpellOptionsControl::Dictionaries), ElementsAre("American English"));
        options.Click(DialogButton::Cancel);
    });
    Run(CommandId::OptionsSpelling);

    // The editor is closed before the INI file is written, so that the next Open starts it with
    // the broken dictionary as its default.
    Exit();
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"), "[Spelling]\r\nDictionary=Broken.DIC\r\n");
    Open("a.txt", "cat");
    user.ExpectDialog("Spelling: No Dictionary Loaded", [&](DialogDriver& dialog) {
        EXPECT_EQ(StatusLine(), damaged);
        dialog.Click(DialogButton::Cancel);
    });
    Run(CommandId::SpellingDocument);
}

} // namespace
} // namespace jarv
