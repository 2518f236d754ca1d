/*
 * Checks how a line of source text is cut into tokens under given language settings, and which
 * words in it are offered for spelling. Both helpers work alike: they build a profile, take the
 * next piece from the front of the text, shorten the text by it and join the pieces into one
 * string for comparison. A random test covers settings and lines that nobody would write by hand.
 */
#include "language/spelling/SpellWords.h"
#include "language/syntax/ExtensionProfile.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace jarv {
namespace {

struct Case {
    std::string_view text;
    std::string_view expected;
};

ExtensionSettings CSettings()
{
    // Fields that are not named keep the defaults of ExtensionSettings, which supply the comment
    // marks and quote that the C cases depend on.
    return {.literal = '\\', .keywords = BuiltInKeywords()};
}

ExtensionSettings PascalSettings()
{
    return {.delimiters = "();",
            .commentStart = "{",
            .commentEnd = "}",
            .lineComment = "!",
            .quote = '\'',
            .preprocessor = '\0',
            .ignoreCase = true,
            .keywords = {"END", "begin", "a2345678901234567890"}};
}

/// Each token as a letter for its kind and its text in angle brackets. Blanks stand for themselves.
void ExpectTokens(const ExtensionSettings& settings, std::initializer_list<Case> cases)
{
    using enum TokenKind;
    // A kind that is missing here makes at() throw, so a new token kind has to be added to the
    // map.
    const std::map<TokenKind, std::string> letters = {
        {CommentPart, "open"}, {Word, "w"},           {Keyword, "k"},          {Number, "n"},
        {Preprocessor, "p"},   {String, "s"},         {Symbols, "y"},          {Tab, "t"},
        {LiteralPair, "l"},    {LineComment, "line"}, {BlockComment, "block"}, {FtpString, "ftp"},
        {HttpString, "http"},  {MailtoString, "mail"}};
    const ExtensionProfile profile(settings);
    for (auto [text, expected] : cases) {
        std::string tokens;
        // The text is a copy of the case's view, so trimming it leaves the case alone. The loop
        // relies on each token starting at the front of the text and not being empty, or it would
        // never reach End.
        for (Token token; (token = profile.NextToken(text)).kind != End;
             text.remove_prefix(token.text.size())) {
            const std::string piece{token.text};
            tokens += token.kind == Blanks ? piece : letters.at(token.kind) + '<' + piece + '>';
        }
        EXPECT_EQ(tokens, expected);
    }
}

TEST(Scanner, CutsC)
{
    ExpectTokens(CSettings(),
                 {
                     {"", ""},
                     {"int x=a/b;", "k<int> w<x>y<=>w<a>y</>w<b>y<;>"},
                     {"While int_ int/ int\"a\"", "w<While> w<int_> k<int>y</> w<int>s<\"a\">"},
                     {"\t\t  \\n\\", "t<\t>t<\t>  l<\\n>l<\\>"},
                     {"/* a */ b+=/*/", "block</* a */> w<b>y<+=>open</*/>"},
                     {"x */ if// y /* z", "w<x> open<*/> k<if>line<// y /* z>"},
                     {"#  include [a.h]", "p<#  include> y<[>w<a>y<.>w<h>y<]>"},
                     {"a# ", "w<a>p<# >"},
                     {"1.5e+3 0x1Fu a1", "n<1.5e>y<+>n<3> n<0x1F>w<u> w<a1>"},
                     {R"("a\"b" "\\" "\\\"" "open\)", R"(s<"a\"b"> s<"\\"> s<"\\\""> s<"open\>)"},
                     {R"("HTTP://a""ftp://b""mailto:c""http:")",
                      R"(http<"HTTP://a">ftp<"ftp://b">mail<"mailto:c">s<"http:">)"},
                     {"caf\xE9;", "w<caf\xE9>y<;>"},
                 });
}

TEST(Scanner, FollowsTheSettings)
{
    // Without a preprocessor character #x is an ordinary word, and the backslash does not protect
    // the quote in 'a\'. The keyword of 20 characters matches in full, while one more letter makes
    // it a word.
    ExpectTokens(PascalSettings(), {
                                       {"Begin end; #x", "k<Begin> k<end>y<;> w<#x>"},
                                       {"{}a{", "block<{}>w<a>open<{>"},
                                       {R"('a\'b!c)", R"(s<'a\'>w<b>line<!c>)"},
                                       {"a2345678901234567890 a2345678901234567890x",
                                        "k<a2345678901234567890> w<a2345678901234567890x>"},
                                   });
    // With a prefix, a keyword may end in the middle of a word: \bx gives \b and x, and \begin
    // wins over the shorter \b. An empty comment end leaves a block comment open to the end of the
    // line, and an empty line comment turns // into symbols.
    ExpectTokens({.commentEnd = "",
                  .lineComment = "",
                  .keywordPrefix = '\\',
                  .keywordPostfix = '@',
                  .keywords = {"\\begin", "\\b", "\\end"}},
                 {
                     {"\\begin{x} \\bx", "k<\\begin>y<{>w<x>y<}> k<\\b>w<x>"},
                     {"\\foo\\ a@", "w<\\foo>w<\\> w<a>k<@>"},
                     {"// /* a */", "y<//> open</* a */>"},
                 });
}

TEST(Scanner, AlwaysAdvancesWithinTheTextWhateverTheSettings)
{
    std::mt19937 random(1);
    const auto pick = [&](std::size_t longest) {
        // The length is given because the last character is a zero, at which the view would
        // otherwise stop.
        constexpr std::string_view Alphabet{"ab1 \t/*\"\\#@\0", 12};
        std::string text(random() % (longest + 1), ' ');
        for (char& c : text)
            c = Alphabet[random() % Alphabet.size()];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const ExtensionProfile profile({.delimiters = pick(5),
                                        .commentStart = pick(2),
                                        .commentEnd = pick(2),
                                        .lineComment = pick(2),
                                        .quote = pick(1)[0],
                                        .preprocessor = pick(1)[0],
                                        .literal = pick(1)[0],
                                        .keywordPrefix = pick(1)[0],
                                        .keywordPostfix = pick(1)[0],
                                        .keywords = {pick(2), pick(3)}});
        const std::string line = pick(12);
        // Moving on by one character instead of by a token starts the scanner in the middle of
        // words, strings and comments too.
        for (std::string_view rest = line; !rest.empty(); rest.remove_prefix(1)) {
            const std::string_view token = profile.NextToken(rest).text;
            ASSERT_TRUE(!token.empty() && token.data() == rest.data() && token.size() <= rest.size());
            ASSERT_LE(NextWordToSpell(rest, profile, true).size(), rest.size());
        }
    }
}

void ExpectWords(const ExtensionSettings& settings, bool html, std::initializer_list<Case> cases)
{
    const ExtensionProfile profile(settings);
    for (auto [text, expected] : cases) {
        std::string words;
        for (std::string_view word; !(word = NextWordToSpell(text, profile, html)).empty();) {
            words += std::string(word) + ' ';
            // This works only because the word is a view into the text, so its end is a valid
            // start for the rest.
            text = {word.end(), text.end()};
        }
        EXPECT_EQ(words, expected);
    }
}

TEST(WordsToSpell, AreFoundInCodeCommentsAndStrings)
{
    // With html on, mail addresses and strings that hold a web address are passed over. An address
    // needs a dot after the @, so a@b is still offered as a word. The raw strings keep \n as two
    // characters, which separate one from two.
    ExpectWords(CSettings(), true,
                {
                    {"int innt = 12; //teh cat's", "innt teh cat's "},
                    {R"(#define say("one\ntwo") /*three*/four */ /*five)", "say one two three four five "},
                    {"// ask jo.b-c@mail.example.org abuot it", "ask abuot it "},
                    {"// a@b @ x@", "a@b @ x@ "},
                    {R"(get("http://exmple.org/pth", nxt))", "get nxt "},
                });
    // With html off the address falls apart at its dots, and the whole string comes back, quotes
    // included.
    ExpectWords(CSettings(), false, {{R"(jo.b@cd.org "ftp://a.b")", R"(jo b@cd org "ftp://a.b" )"}});
    ExpectWords(PascalSettings(), true, {{"{whole}words !here", "whole words here "}});
}

} // namespace
} // namespace jarv
