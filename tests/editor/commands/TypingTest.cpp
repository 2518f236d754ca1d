/*
 * Checks what typed characters, Enter and Backspace do to the text, including smart indent, smart
 * braces, word wrap and templates. Most tests are tables of a text before, steps and a text after,
 * where | is the cursor, ~ a column past the end of the line and ¶ the place below the last line.
 * Options are set as the first step of a row, or straight on TheOptions when they apply to a whole
 * table.
 */
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/keys/KeyBindingMap.h"
#include "language/templates/TemplateManager.h"
#include "support/EditCase.h"
#include "support/EditorTest.h"

namespace jarv::test {
namespace {

using enum CommandId;
using Typing = EditorTest;

const Step Overwrite = Option(&OptionValues::InsertMode, false);

TEST_F(Typing, ACharacterGoesInAtTheCursorOrInPlaceOfTheMark)
{
    // Columns past the end become real blanks only when a character is typed there, and the place
    // below the last line becomes a real line. A lasting mark is not replaced by typing.
    RunEditCases(*this, {
                            {"a|b", {Typed("xy")}, "axy|b"},
                            {"a|b", {Overwrite, Typed("xy")}, "axy|"},
                            {"a~~|", {Typed("x")}, "a  x|"},
                            {"a\n¶|", {Typed("x")}, "a\nx|"},
                            {"a«b\nc|»d", {Typed("x")}, "ax|d"},
                            {"«a»b|", {LastingMarks(), Typed("x")}, "«a»bx|"},
                        });
}

TEST_F(Typing, EachKeyIsUndoneOnItsOwn)
{
    Open("a.txt", "\n");
    user.Type("abc");
    Run(Undo);
    EXPECT_EQ(DocumentText(), "ab\n");
}

TEST_F(Typing, ControlCharactersNeedTheOptionOrAQuote)
{
    Open("a.txt", "\n");
    // Takes the bells rung so far, so that the count below covers only the two refused characters.
    user.TakeBells();
    Context().TypeCharacter('\x11', Modifiers::Ctrl);
    Context().TypeCharacter('a', Modifiers::Alt);
    EXPECT_EQ(user.TakeBells(), 2);

    // The quote lets in one character: \x12 is entered and \x13 is refused again. With the option
    // set, \x14 needs no quote.
    Run(CharQuote);
    Context().TypeCharacter('\x12', Modifiers::Ctrl);
    Context().TypeCharacter('\x13', Modifiers::Ctrl);
    TheOptions->AllowControl = true;
    Context().TypeCharacter('\x14', Modifiers::Ctrl);
    EXPECT_EQ(DocumentText(), "\x12\x14\n");
}

TEST_F(Typing, ACharacterAfterAPrefixKeyOnlyCancelsIt)
{
    Open("a.txt", "\n");
    ASSERT_TRUE(
        Context().Keymap().BindKey({CharacterKey('K'), Modifiers::Ctrl}, {{CharacterKey('B')}, Version}));
    // The "x" is swallowed and ends the prefix. The "b" then goes in as text, where a prefix still
    // pending would have run Version.
    user.Press("Ctrl+K");
    user.Type("xb");
    EXPECT_EQ(DocumentText(), "b\n");
}

TEST_F(Typing, EnterAndBackspace)
{
    // The new indent is only a cursor column until something is typed, and it comes from the
    // nearest line above that is not blank. In overwrite mode Enter splits nothing and keeps a
    // mark's text, but moves down to the indent column. From the last line, the first Enter goes
    // below it, the second makes an empty line there and further ones add nothing. Backspace stops
    // at the start of a line, while BackspaceEx joins it to the line above.
    RunEditCases(*this, {
                            {"  ab|", {Enter}, "  ab\n~~|"},
                            {"\ta|  b", {Enter}, "\ta\n\t|b"},
                            {"  a\n\n|", {Enter}, "  a\n\n\n~~|"},
                            {"  a|b", {Option(&OptionValues::SmartIndent, false), Enter}, "  a\n|b"},
                            {"  a|b\ncdef", {Overwrite, Enter}, "  ab\ncd|ef"},
                            {"  a|b", {Overwrite, Enter}, "  ab\n¶~~|"},
                            {"|ab", {Overwrite, Enter, Enter, Enter, Typed("x")}, "ab\nx|"},
                            {"|ab", {Overwrite, Enter, Enter}, "ab\n|"},
                            {"|ab",
                             {MoveDocumentEnd, InsertModeReset, Enter, InsertModeSet, MoveLineUp, Typed("x")},
                             "x|ab\n"},
                            {"  ab\n¶|", {Overwrite, Enter}, "  ab\n~~|"},
                            {"ab\n¶|", {Overwrite, EnterLine}, "ab\n|"},
                            {"|ab\ncd", {Overwrite, Enter, Enter, Enter, Typed("x")}, "ab\ncd\nx|"},
                            {"ab\n|", {Overwrite, EnterOpen}, "ab\n|"},
                            {"a«b|»c", {Enter}, "a\n|c"},
                            {"a«b|»c\nd", {Overwrite, Enter}, "abc\n|d"},
                            {"  a|b", {EnterOpen}, "  a|\n  b"},
                            {"  a|b\nc", {Overwrite, EnterNext}, "  ab\n~~|\nc"},
                            {"  {«a|»", {EnterLine}, "  {\n|"},
                            {"ab|c", {Backspace}, "a|c"},
                            {"ab~|", {Backspace}, "ab|"},
                            {"ab\n|c", {Backspace}, "ab\n|c"},
                            {"ab\n|c", {BackspaceEx}, "ab|c"},
                            {"ab\n|c", {BackspaceEx, BackspaceEx, BackspaceEx, BackspaceEx}, "|c"},
                            {"ab\n¶|", {BackspaceEx}, "ab|"},
                        });
}

TEST_F(Typing, SmartBraces)
{
    const Step indented = Option(&OptionValues::SmartBraceMode, 1);
    // The "x" after the line break turns the indent into real text, so the rows show where the
    // body starts.
    const Step enter = Typed("\nx");
    const Step tabs = Option(&OptionValues::UseTabs, true);
    // A closing brace is added only if none stands at the column where this block's brace belongs
    // and no text follows the cursor. In "{|\n   }" the brace at column 3 does not fit a block at
    // column 0, so another is added. In "\ta {|\n   }" it fits, as the tab is three columns wide.
    // With mode 1 the closing brace belongs one indent deeper, and an opening brace alone on its
    // line is moved there too.
    RunEditCases(*this, {
                            {"   if (a) {|\nb", {enter}, "   if (a) {\n      x|\n   }\nb"},
                            {"{~~|", {enter}, "{\n   x|\n}"},
                            {"{|\n}", {enter}, "{\n   x|\n}"},
                            {"{|\n   }", {enter}, "{\n   x|\n}\n   }"},
                            {"if (a) {|\n}", {enter}, "if (a) {\n   x|\n}"},
                            {"\ta {|\n   }", {enter}, "\ta {\n      x|\n   }"},
                            {"\ta {|\n   }", {tabs, enter}, "\ta {\n\t\tx|\n   }"},
                            {"{\n\ta {|\n}", {enter}, "{\n\ta {\n      x|\n   }\n}"},
                            {"{\n\ta {|\n}", {tabs, enter}, "{\n\ta {\n\t\tx|\n\t}\n}"},
                            {"a {|b}", {enter}, "a {\n   x|b}"},
                            {"if (a) {|", {indented, enter}, "if (a) {\n   x|\n   }"},
                            {"if (a) {|\n   }", {indented, enter}, "if (a) {\n   x|\n   }"},
                            {"{\n   a {|\n   }", {indented, enter}, "{\n   a {\n      x|\n      }\n   }"},
                            {"if (a) {|b", {indented, enter}, "if (a) {\n   x|b"},
                            {"if (a)\n{|", {indented, enter}, "if (a)\n   {\n   x|\n   }"},
                            {"if (a)\n{~|", {indented, enter}, "if (a)\n   {\n   x|\n   }"},
                            {"if (a)\n   {|\n   }", {indented, enter}, "if (a)\n   {\n   x|\n   }"},
                            {"if (a)\n{|b", {indented, enter}, "if (a)\n   {\n   x|b"},
                            {"{|", {Option(&OptionValues::SmartBrace, false), enter}, "{\nx|"},
                            {"|{", {Enter}, "\n|{"},
                            {"{|\nkeep", {Overwrite, Enter}, "{\n|keep"},
                        });
}

TEST_F(Typing, WordsWrapAtTheMargin)
{
    Start();
    TheOptions->LineWrap = true;
    TheOptions->WrapColumn = 10;
    // The word that crosses the margin moves down as a whole and takes the indent along: "  aaa
    // bbbbbb" would be 12 columns wide. A blank typed at the margin becomes the line break itself.
    // The last row stays long because the typing happens well before the margin.
    RunEditCases(*this, {
                            {"|", {Typed("aaaa bbbb cc")}, "aaaa bbbb\ncc|"},
                            {"|", {Typed("  aaa bbbbbb")}, "  aaa \n  bbbbbb|"},
                            {"aaaa bbbb|cc dd", {Typed("x")}, "aaaa \nbbbbx|cc dd"},
                            {"aaaa bbbb|cc", {Typed(" ")}, "aaaa bbbb\n|cc"},
                            {"a|aaa bbbb cccc", {Typed("x")}, "ax|aaa bbbb cccc"},
                        });
}

TEST_F(Typing, ABlankExpandsATemplate)
{
    // Raw strings pass the backslash codes on to the templates unchanged. \c is where the cursor
    // ends up, and \t and \b step the indent in and out. In "path", \x and the final backslash
    // mean nothing special and come out as they are.
    ASSERT_TRUE(Frame().GetTemplateManager().Store({.name = "c",
                                                    .entries = {{"if", R"(if (\c)\n{\N\ta\n\b})"},
                                                                {"while", R"(while (\c) {\n})"},
                                                                {"path", R"(c:\x\)"},
                                                                {"abcdefghij", "ten"}}}));
    const Step blank = Typed(" ");
    // The blank that expands a template is not entered itself. The name must be a whole word that
    // ends right at the cursor, so "elif", "if|x" and "if~|" just get their blank. In the "while"
    // row, Enter finds the template's closing brace and adds no second one.
    RunEditCases(*this,
                 {
                     {"   if|", {blank}, "   if (|)\n   {\n      a\n   }"},
                     {"   while|", {blank, Keys("End Enter"), Typed("x")}, "   while () {\n      x|\n   }"},
                     {"f(path|);", {blank}, R"(f(c:\x\|);)"},
                     {"abcdefghij|", {blank}, "ten|"},
                     {"if|x", {blank}, "if |x"},
                     {"elif|", {blank}, "elif |"},
                     {"if |", {blank}, "if  |"},
                     {"if~|", {blank}, "if  |"},
                     {"if|", {Overwrite, blank}, "if |"},
                     {"if|", {CharQuote, blank}, "if |"},
                     {"if|", {Option(&OptionValues::SmartTemplate, false), blank}, "if |"},
                 },
                 "case.c");
    // The templates are stored for "c", so the same word in a .txt file stays as it is.
    RunEditCases(*this, {{"if|", {blank}, "if |"}}, "case.txt");
}

} // namespace
} // namespace jarv::test
