/*
 * Checks which match the regular expression matcher prefers, which patterns it rejects, and that
 * long texts and deep nesting do not defeat it. Most tests go through Matched, which draws the
 * match into the text, so that one string shows both its place and its length. The last test
 * compares random patterns with std::regex.
 */
#include "text/regex/RegexMatcher.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace jarv {
namespace {

/// The text with the match in braces, or "none".
std::string Matched(std::string_view pattern, std::string text, CaseMode mode = CaseMode::Exact, int from = 0)
{
    RegexMatcher matcher(mode);
    if (!matcher.Match(text, pattern, from))
        return "none";
    return text.replace(matcher.MatchOffset(), matcher.MatchLength(), '{' + matcher.MatchText() + '}');
}

std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t length)
{
    std::string text(length, ' ');
    // A plain remainder of the generator's output gives the same text for a seed with each
    // standard library, which a distribution would not promise.
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

TEST(RegexMatcher, FindsTheFirstAndPreferredMatch)
{
    // The leftmost match wins, then the first branch that leads to one, not the longest: "a|ab"
    // takes just "a". A newline separates branches as '|' does. In "[a-c-e]" the c ends one range
    // and begins the next, so d belongs and '-' does not. A start offset is no line start: from 1
    // in "aa a", '^' fails and "\<" still sees the letter before.
    const struct {
        const char *pattern, *text, *expected;
        CaseMode mode = CaseMode::Exact;
        int from = 0;
    } cases[] = {
        {"[-/]+[lL]+[ ]*[0-9]+", "x-l25y", "x{-l25}y"},
        {"x*", "abc", "{}abc"},
        {"a|ab", "ab", "{a}b"},
        {"b\na", "ab", "{a}b"},
        {"(|a)b?", "ab", "{}ab"},
        {"(a|ab)+c", "aabac", "{aabac}"},
        {"\\<the\\>", "other the_ the cat", "other the_ {the} cat"},
        {"\\>", "ab", "ab{}"},
        {"\\<.", "\xE4z", "\xE4{z}"},
        {"a\\.\\*\\t", "a.*t", "{a.*t}"},
        {"[]a]+", "b]a", "b{]a}"},
        {"[^]a]", "]ab", "]a{b}"},
        {"[a-]+", "b-a", "b{-a}"},
        {"[a-c-e]+", "-bde", "-{bde}"},
        {"[\\]", "a\\", "a{\\}"},
        {"[\x80-\xFF]", "a\xFF", "a{\xFF}"},
        {"(((((((((a)))))))))", "a", "{a}"},
        {"A*B", "aab", "none"},
        {"A*B", "aab", "{aab}", CaseMode::Ignore},
        {"[a-c][^a-c]", "BBx", "B{Bx}", CaseMode::Ignore},
        {"^a|\\<a", "aa a", "aa {a}", CaseMode::Exact, 1},
        {"$", "a", "none", CaseMode::Exact, 2},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Matched(row.pattern, row.text, row.mode, row.from), row.expected) << row.pattern;
}

// Repeating what can match nothing is an error too, as in "(a*)*" and "^*". Nine groups are
// accepted above; ten are not.
TEST(RegexMatcher, APatternWithAnErrorMatchesNothing)
{
    // Each is given a branch that would match anything.
    for (const std::string pattern : {"a**", "a*+", "a??", "*a", "(a*)*", "(a|)+", "^*", "(a", "a)", "[f-a]",
                                      "[a", "[]", "[^", "a\\", "((((((((((a))))))))))"})
        EXPECT_EQ(Matched('|' + pattern, "a"), "none") << pattern;
}

TEST(RegexMatcher, KeepsAMatchOfAnyLength)
{
    const std::string line(3000, 'x');
    EXPECT_EQ(Matched("x+", '<' + line + '>'), "<{" + line + "}>");
}

TEST(RegexMatcher, FollowsChangesOfPattern)
{
    RegexMatcher matcher(CaseMode::Exact);
    EXPECT_FALSE(matcher.Match("A", "a"));
    EXPECT_TRUE(matcher.Match("A", "A"));
    // A broken pattern must not leave the one before it in force, which would match here.
    EXPECT_FALSE(matcher.Match("A", "(A"));
}

TEST(RegexMatcher, NeitherHangsNorRunsOutOfStack)
{
    const std::string many(200'000, 'a');
    EXPECT_EQ(Matched("(a+)+b", many), "none");
    // The match is the empty one at the end, so just the two braces are added.
    EXPECT_EQ(Matched("(a|aa)+b|$", many).size(), many.size() + 2);
    EXPECT_EQ(Matched(std::string(30'000, '('), "a"), "none");

    // This one has more states than are remembered at a time.
    std::mt19937 random(1);
    const std::string noise = RandomText(random, "ab", 20'000);
    // The c needs an a exactly thirteen places before it, and finds a b there. Telling this in one
    // pass means knowing which of the last thirteen characters were an a, up to 2^13 = 8192
    // combinations.
    EXPECT_EQ(Matched("a............c", noise + "bbbbbbbbbbbbbc"), "none");
    EXPECT_TRUE(Matched("a............c", noise + "abbbbbbbbbbbbc") == noise + "{abbbbbbbbbbbbc}");
}

TEST(RegexMatcher, AgreesWithBacktracking)
{
    std::mt19937 random(2);
    RegexMatcher matcher(CaseMode::Exact);
    for (int compared = 0; compared < 3000;) {
        const std::string pattern = RandomText(random, "aaabb.(())|*+?^$", 1 + random() % 9);
        const bool repeatsAnAnchor = pattern.find("^?") != pattern.npos || pattern.find("$?") != pattern.npos;
        // The empty branch matches the empty text unless the pattern has an error, so this skips
        // invalid patterns. An anchor with '?' is skipped because the ECMAScript grammar of
        // std::regex does not let an assertion be repeated.
        if (repeatsAnAnchor || !matcher.Match("", '|' + pattern))
            continue;

        const std::regex reference(pattern);
        // Only comparisons are counted, so 3000 of them take 600 accepted patterns with five texts
        // each.
        for (int texts = 0; texts < 5; ++texts, ++compared) {
            const std::string text = RandomText(random, "aabc", random() % 9);
            // Without a match regex_replace would return the text unchanged, hence the search
            // first.
            const std::string expected =
                std::regex_search(text, reference)
                    ? std::regex_replace(text, reference, "{$&}", std::regex_constants::format_first_only)
                    : "none";
            ASSERT_EQ(Matched(pattern, text), expected) << pattern << " in " << text;
        }
    }
}

} // namespace
} // namespace jarv
