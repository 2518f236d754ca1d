/*
 * Runs searches and replacements as tables of cases: a drawn document, the steps to take, the
 * drawing expected afterwards and, where given, the status line. Find and Change build steps that
 * load the engine with texts and options, and commands such as SearchNext or ReplaceNext then act
 * on them. Replacing everything goes through the Replace dialog, which ChangeAll opens, presses
 * and closes again. Tests that span two documents, an undo or a restart are written out by hand.
 */
#include "editor/search/SearchEngine.h"

#include "resources/dialogs/SearchDialogs.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "support/EditCase.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

using namespace test;
using enum CommandId;

constexpr SearchOptions Regex{.regExpress = true};
constexpr SearchOptions WholeWord{.wholeWord = true};

// The cast is unchecked and holds only as long as the editor's frame is a MainFrame.
SearchEngine& EngineOf(Editor& editor)
{
    return static_cast<MainFrame&>(editor.Frame()).GetManagers().searchEngine;
}

// Captures by value, since the step runs long after the arguments are gone. The options are
// assigned as a whole, so anything a case does not name goes back to its default instead of
// carrying over from the step before.
Step Find(std::string text, SearchOptions options = {}, std::string replacement = {})
{
    return [=](Editor& editor) {
        EngineOf(editor).SetFindText(text);
        EngineOf(editor).SetReplaceText(replacement);
        EngineOf(editor).options = options;
    };
}

// Takes the replacement second and the options last, whereas Find has them the other way round.
Step Change(std::string text, std::string replacement, SearchOptions options = {})
{
    return Find(std::move(text), options, std::move(replacement));
}

/// Through the dialog: no command does this.
std::vector<Step> ChangeAll(std::string text, std::string replacement, SearchOptions options,
                            CommandId opener)
{
    options.replaceAll = true;
    const auto press = [](Editor& editor) {
        // A read-only document is left alone, without looking for a dialog.
        if (editor.Doc().IsReadOnly())
            return;
        DialogDriver dialog = editor.user.Dialog("Replace");
        dialog.Click(SearchControl::Replace);
        // The dialog stays open after replacing, so it is closed here before the next case opens
        // its own.
        dialog.Click(DialogButton::Cancel);
    };
    return {Change(std::move(text), std::move(replacement), options), opener, press};
}

// Hands on the same kind of options as AllUp; the direction comes from the opening command alone.
std::vector<Step> AllDown(std::string text, std::string replacement, SearchOptions options = {})
{
    return ChangeAll(std::move(text), std::move(replacement), options, ReplaceForward);
}

std::vector<Step> AllUp(std::string text, std::string replacement, SearchOptions options = {})
{
    return ChangeAll(std::move(text), std::move(replacement), options, ReplaceReverse);
}

std::string Changed(int count)
{
    return "Replacement completed with " + std::to_string(count) + " occurrences changed.";
}

const std::string NoFooBelow = "Reached the end of document and the search string 'foo' was not found.";
const std::string NoFooAbove = "Reached the start of document and the search string 'foo' was not found.";

using SearchEngineTest = EditorTest;

// A repeated search moves on by one character, not by a whole match: "aa" in "aaa" is found at
// column 0 and then at column 1. An empty match such as "$" must still advance, or the second step
// would stay on the first line. When nothing more is found the last match keeps its mark, and a
// malformed expression like "a(" leaves text and cursor as they were. In "x|foo foo" the x before
// the cursor still counts, so the first foo is not the start of a word.
TEST_F(SearchEngineTest, FindsDownwards)
{
    RunEditCases(*this,
                 {
                     {"|FOO foo", {Find("foo"), SearchNext}, "⌜|FOO⌟ foo", "Search completed."},
                     {"|FOO foo", {Find("foo", {.caseCheck = true}), SearchNext}, "FOO ⌜|foo⌟"},
                     {"|aaa", {Find("aa"), SearchNext, SearchNext}, "a⌜|aa⌟"},
                     {"foo|\n\tfoo", {Find("foo"), SearchNext, SearchNext}, "foo\n\t⌜|foo⌟", NoFooBelow},
                     {"foo\n¶|", {Find("foo"), SearchNext}, "foo\n¶|", NoFooBelow},
                     {"|ab a\tb", {Find("a\\tb"), SearchNext}, "ab ⌜|a\tb⌟"},
                     {"|a\\b", {Find("a\\\\b"), SearchNext}, "⌜|a\\b⌟"},
                     {"|a", {Find("", {.caseCheck = true}), SearchNext}, "|a"},
                     {"|axb a.b", {Find("a\\.b", Regex), SearchNext}, "axb ⌜|a.b⌟"},
                     {"|a(", {Find("a(", Regex), SearchNext}, "|a("},
                     {"x|foo foo", {Find("\\<foo", Regex), SearchNext}, "xfoo ⌜|foo⌟"},
                     {"|ab\nab", {Find("^a", Regex), SearchNext}, "⌜|a⌟b\nab"},
                     {"|ab\nab", {Find("^a", Regex), SearchNext, SearchNext}, "ab\n⌜|a⌟b"},
                     {"|a\nb", {Find("$", Regex), SearchNext, SearchNext}, "a\nb⌜|~⌟"},
                 });
}

// In "x|foo" the search begins right at foo, yet the x to the left of the cursor keeps it from
// being a whole word.
TEST_F(SearchEngineTest, FindsWholeWords)
{
    RunEditCases(*this,
                 {
                     {"|foobar\n(foo)\nxfoo foo\nx foo;",
                      {Find("foo", WholeWord), SearchNext},
                      "foobar\n(foo)\nxfoo foo\nx ⌜|foo⌟;"},
                     {"x|foo", {Find("foo", WholeWord), SearchNext}, "x|foo"},
                     {"foo xfoo|", {Find("foo", WholeWord), SearchPrevious}, "⌜|foo⌟ xfoo"},
                 },
                 "case.c");
}

// Going up, "[0-9]+" must deliver 345 and not just the 5 nearest to the cursor. In "foo foo |foo"
// the match that begins at the cursor is not above it, so the middle one is taken.
TEST_F(SearchEngineTest, FindsUpwards)
{
    RunEditCases(*this,
                 {
                     {"foo foo |foo", {Find("foo"), SearchPrevious}, "foo ⌜|foo⌟ foo", ""},
                     {"foo foo\nfoo|", {Find("foo"), SearchPrevious, SearchPrevious}, "foo ⌜|foo⌟\nfoo"},
                     {"foo\n¶|", {Find("foo"), SearchPrevious, SearchPrevious}, "⌜|foo⌟", NoFooAbove},
                     {"aaa|", {Find("aa"), SearchPrevious}, "a⌜|aa⌟"},
                     {"12 345\n|", {Find("[0-9]+", Regex), SearchPrevious}, "12 ⌜|345⌟\n"},
                     {"a\nb\n|c", {Find("$", Regex), SearchPrevious, SearchPrevious}, "a⌜|~⌟\nb\nc"},
                 });
}

// A lone backslash in the replacement stands for the matched text, while \t is a tab and a doubled
// backslash is one backslash. So for foo, "\)" gives "foo)", "\1" gives "foo1", and a backslash at
// the very end gives "foo". Inserted text is not searched again: "aa" with a replaced by aa ends
// as "aaaa", and the third ReplaceNext changes nothing. Turning insert mode off must not let the
// replacement overwrite what follows the match.
TEST_F(SearchEngineTest, ReplacesTheMatchAndNothingElse)
{
    const std::string word(200, 'w');
    RunEditCases(
        *this,
        {
            {"|foo foo",
             {Change("foo", "x"), SearchNext, SearchNext, ReplaceNext},
             "foo x|",
             "Search completed."},
            {"|a foo", {Change("foo", "(\\)x\\1\\t\\\\100%\\"), ReplaceNext}, "a (foo)xfoo1\t\\100%foo|"},
            {"|" + word, {Change("w+", "\\-\\", Regex), ReplaceNext}, word + '-' + word + '|'},
            {"|a-b", {Option(&OptionValues::InsertMode, false), Change("a", "long"), ReplaceNext}, "long|-b"},
            {"|ab\ncd", {Change("^", ">", Regex), ReplaceNext, ReplaceNext}, ">ab\n>|cd"},
            {"|ab\ncd", {Change("$", ";", Regex), SearchNext, ReplaceNext, ReplaceNext}, "ab;\ncd;|"},
            {"|aa", {Change("a", "aa"), ReplaceNext, ReplaceNext, ReplaceNext}, "aaaa|"},
            {"a a|", {Change("a", "<a>"), ReplacePrevious, ReplacePrevious, ReplacePrevious}, "<a>| <a>"},
            {"|bar", {Change("foo", "x"), ReplaceNext}, "|bar", NoFooBelow},
        });
}

// ReplaceNext may replace at once only if the mark is still the match it found; otherwise it has
// to search from the cursor. The cases spoil that match by moving the cursor, by clearing or
// widening the mark, and by changing an option or the search text.
TEST_F(SearchEngineTest, SearchesFirstWhenTheMarkIsNoLongerTheMatch)
{
    const Step loseMark = [](Editor& editor) { editor.Doc().ClearMark(); };
    const Step markMore = [](Editor& editor) {
        // Widens the mark to the seven columns of "foo bar". Only foo may be replaced, not the
        // whole marked block.
        editor.Doc().MarkColumnBlock({}, {Column{7}, LineNumber{0}});
    };
    RunEditCases(
        *this, {
                   {"|foo bar foo",
                    {Change("foo", "x"), SearchNext, MoveLineEnd, MoveLineHome, MoveLineRight, ReplaceNext},
                    "foo bar x|"},
                   {"|foo bar foo", {Change("foo", "x"), SearchNext, loseMark, ReplaceNext}, "x| bar foo"},
                   {"|foo bar foo", {Change("foo", "x"), SearchNext, markMore, ReplaceNext}, "x| bar foo"},
                   {"|FOO foo", {Change("foo", "x"), SearchNext, SearchCaseSet, ReplaceNext}, "FOO x|"},
                   {"|foo bar", {Change("foo", "x"), SearchNext, Change("bar", "x"), ReplaceNext}, "foo x|"},
               });

    Open("one.txt", "foo\n");
    // The step is taken out of its variant and called directly, because these lines run outside
    // RunEditCases.
    std::get<EditorStep>(Change("foo", "x"))(*this);
    Run(SearchNext);
    Open("two.txt", "bar foo\n");
    // Marks "bar" at the very place where foo was found in one.txt. Comparing positions alone
    // would take it for the match and replace it.
    PlaceAsDrawn(Doc(), "⌜|bar⌟ foo");
    Run(ReplaceNext);
    EXPECT_EQ(DocumentText(), "bar x\n");
}

// The undo puts foo back where the replaced match was. The search comes from the line's end, so it
// has to find the word afresh and mark it.
TEST_F(SearchEngineTest, FindsAgainWhatUndoHasBroughtBack)
{
    Open("a.txt", "foo\n");
    EngineOf(*this).SetFindText("foo");
    EngineOf(*this).SetReplaceText("bar");
    Run(ReplaceNext);
    Doc().GetUndoStore().Undo();
    Run(MoveLineEnd);
    Run(SearchPrevious);
    EXPECT_EQ(Draw(Doc()), "⌜|foo⌟");
}

// Text that was put in is not searched again, so a replaced by aa ends after three changes, and
// the cursor stays at its place. Going up, a match needs only to begin left of the cursor: in
// "aaaa|aa" the pairs at columns 3 and 1 are taken, which gives "abba". An anchor counts once per
// line, so "^a?" turns "aa" into "#a" although the second a then follows the replaced start. For
// "b*" on "abc" the matches are the empty one at 0, the b, and the empty one at the end, with none
// directly behind the b.
TEST_F(SearchEngineTest, ReplacesAllOnceAndEnds)
{
    RunEditCases(*this, {
                            {"|aaa", AllDown("a", "aa"), "|aaaaaa", Changed(3)},
                            {"aaa|", AllUp("a", "aa"), "aaa|aaa", Changed(3)},
                            {"a\na|aa\nb\naa", AllDown("a", ""), "a\na|\nb\n", Changed(4)},
                            {"aaa\naaaa|aa", AllUp("aa", "b"), "ab\nabba|", Changed(3)},
                            {"|a$a$", AllDown("a\\$", "b", Regex), "|bb", Changed(2)},
                            {"|aa\n\nb", AllDown("^a?", "#", Regex), "|#a\n#\n#b", Changed(3)},
                            {"a\n\nb\n¶|", AllUp("$", ";", Regex), "a;\n;\nb;\n¶|", Changed(3)},
                            {"|abc", AllDown("b*", "-", Regex), "|-a-c-", Changed(3)},
                            {"abc\n|", AllUp("b*", "-", Regex), "-a-c-\n|", Changed(3)},
                            {"1 23\n|", AllUp("[0-9]+", "<\\>", Regex), "<1> <23>\n|", Changed(2)},
                            {"«|bar»", AllDown("foo", "x"), "«|bar»", NoFooBelow},
                        });
}

TEST_F(SearchEngineTest, KeepsItsSettingsOverARestart)
{
    // The text is 105 characters long, five before the x's, and comes back cut to 80. Quotes and
    // outer blanks have to survive being stored.
    EngineOf(*this).SetFindText(" \"a\" " + std::string(100, 'x'));
    EngineOf(*this).SetReplaceText("\\t ");
    EngineOf(*this).options = {.forward = false, .wholeWord = true};
    Restart();

    // Fetched only after the restart, so that the values read are those of the restarted editor.
    const SearchEngine& engine = EngineOf(*this);
    EXPECT_EQ(engine.FindText(), " \"a\" " + std::string(75, 'x'));
    EXPECT_EQ(engine.ReplaceText(), "\\t ");
    EXPECT_TRUE(!engine.options.forward && engine.options.wholeWord && !engine.options.caseCheck);
}

} // namespace
} // namespace jarv
