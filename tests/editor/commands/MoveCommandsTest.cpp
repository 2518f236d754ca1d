/*
 * Runs the cursor movement commands over small texts in which | is the cursor, ~ a column past the
 * end of the line and ¶ the place below the last line. The text must come out unchanged, so a row
 * fails on a wrong position as well as on an accidental edit.
 */
#include "support/EditCase.h"
#include "support/EditorTest.h"

namespace jarv::test {
namespace {

using enum CommandId;
using MoveCommands = EditorTest;

TEST_F(MoveCommands, WithinAndBetweenLines)
{
    // The plain commands stay on their line: MoveLineRight goes on past the end of "ab", while
    // MoveLineRightEx goes to the next line. Moving up keeps the column as displayed, so from
    // behind a tab three columns wide the cursor lands two columns past the end of "a".
    RunEditCases(*this, {
                            {"a|bcde", {MoveLineEnd}, "abcde|"},
                            {"abcde~|", {MoveLineHome}, "|abcde"},
                            {"|abcde", {MoveLineCenter}, "ab|cde"},
                            {"ab\n|cd", {MoveLineLeft}, "ab\n|cd"},
                            {"ab|\ncd", {MoveLineRight}, "ab~|\ncd"},
                            {"ab\n|cd", {MoveLineLeftEx}, "ab|\ncd"},
                            {"a|b\ncd", {MoveLineRightEx, MoveLineRightEx}, "ab\n|cd"},
                            {"a\n\t|b", {MoveLineUp}, "a~~|\n\tb"},
                            {"abc\n|d", {MoveLineUpAndLast}, "abc|\nd"},
                            {"a|bc", {MoveLineUpAndLast}, "a|bc"},
                            {" \tab\n|d", {MoveLineUpAndFirst}, " \t|ab\nd"},
                            {"|a\n  bc", {MoveLineDownAndFirst}, "a\n  |bc"},
                            {"|a\n  bc", {MoveLineDownAndLast}, "a\n  bc|"},
                            {"a\nb|", {MoveDocumentStart}, "|a\nb"},
                            {"a|\nb", {MoveDocumentEnd}, "a\nb\n¶|"},
                            {"|a\nb\nc", {MoveDocumentCenter}, "a\n|b\nc"},
                        });
}

TEST_F(MoveCommands, ByWords)
{
    // Inside quotes the whole quoted text counts as one word. MoveWordNext stops at the end of the
    // line however often it is repeated, and only the Ex form goes on to the next line.
    RunEditCases(*this,
                 {
                     {"\ta|bcde f", {MoveWordEnd}, "\tabcde| f"},
                     {"\ta|bcde f", {MoveWordStart}, "\t|abcde f"},
                     {"\ta|bcde f", {MoveWordCenter}, "\tab|cde f"},
                     {"\"a|b cd\" e", {MoveWordEnd}, "\"ab cd|\" e"},
                     {"a | b", {MoveWordEnd}, "a | b", "The cursor is not over a word."},
                     {"|ab cd\nef", {MoveWordNext, MoveWordNext, MoveWordNext}, "ab cd|\nef"},
                     {"|ab cd\nef", {MoveWordNextEx, MoveWordNextEx, MoveWordNextEx}, "ab cd\n|ef"},
                     {"ab\ncd e|f", {MoveWordPrevious, MoveWordPrevious, MoveWordPrevious}, "ab\n|cd ef"},
                     {"ab\nc|d", {MoveWordPreviousEx, MoveWordPreviousEx}, "ab|\ncd"},
                 });
}

TEST_F(MoveCommands, AreRefusedWithoutADocument)
{
    // No file is opened here, so each command has to report failure by its result. The name tells
    // which one did not.
    for (const CommandId command : {MoveLineEnd, MovePageDown, MoveDocumentEndEx, ScrollLineUp})
        EXPECT_FALSE(Run(command)) << CommandName(command);
}

} // namespace
} // namespace jarv::test
