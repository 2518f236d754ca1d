/*
 * Decides whether a word passes, given only a test for exact list entries, and builds the sound
 * keys used for suggestions. Accepts first lets through what needs no lookup, then tries the word
 * as written, and in lower case if its capitals allow that. With the English rule on, each form
 * may also pass by its stem.
 */
#include "language/spelling/SpellRules.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

using WordTest = std::function<bool(std::string_view)>;

struct Suffix {
    std::string_view text;
    bool addsE;       ///< "making" comes from "make".
    bool turnsIIntoY; ///< "happiness" comes from "happy".
};

// Only the first suffix that fits is tried, so the order matters: "es", "ings", "less" and "ness"
// have to stand before "s", and "ery" and "ly" before "y".
constexpr Suffix Suffixes[] = {
    {"able", true, false}, {"ant", true, false},   {"ed", true, false},   {"ent", true, false},
    {"er", true, true},    {"ery", true, false},   {"es", true, true},    {"est", true, false},
    {"ful", false, true},  {"ing", true, false},   {"ings", true, false}, {"ion", true, false},
    {"ish", true, false},  {"less", false, false}, {"ly", true, true},    {"ment", false, false},
    {"ness", false, true}, {"s", true, false},     {"y", true, false},
};

bool EndsWithNoCase(std::string_view word, std::string_view ending)
{
    return word.size() >= ending.size() && EqualsNoCase(word.substr(word.size() - ending.size()), ending);
}

std::string_view WithoutPossessive(std::string_view word)
{
    return EndsWithNoCase(word, "'s") ? word.substr(0, word.size() - 2) : word;
}

bool HasListedStem(std::string_view word, const WordTest& isListed)
{
    const auto suffix = std::ranges::find_if(Suffixes, [&](const Suffix& candidate) {
        // The word must be longer than the suffix, so the stem has at least one character and
        // stem.back() is valid.
        return word.size() > candidate.text.size() && EndsWithNoCase(word, candidate.text);
    });
    if (suffix == std::end(Suffixes))
        return false;

    const std::string stem{word.substr(0, word.size() - suffix->text.size())};
    if (isListed(stem) || (suffix->addsE && isListed(stem + 'e')))
        return true;
    // "happiness" leaves "happi", which is looked up as "happy".
    if (suffix->turnsIIntoY && ToLower(stem.back()) == 'i' && isListed(stem.substr(0, stem.size() - 1) + 'y'))
        return true;
    const bool eBelongsToStem = suffix->text == "ed" || suffix->text == "er" || suffix->text == "es";
    return eBelongsToStem && isListed(word.substr(0, word.size() - 1));
}

char PhoneticCode(char c)
{
    // One digit for each letter from A to Z. Letters with the same digit count as the same sound,
    // such as B, F, P and V with 3.
    constexpr std::string_view Codes = "13451340144677134845131404";
    return IsLetter(c) ? Codes[ToUpper(c) - 'A'] : '\0';
}

} // namespace

bool SpellRules::Accepts(std::string_view word, const WordTest& isListed) const
{
    // The empty word has to be let through here, because word.front() is read below.
    if (word.empty() || (character && word.size() == 1) || (numbers && std::ranges::any_of(word, IsDigit)))
        return true;

    const auto isKnown = [&](std::string_view form) {
        return isListed(form) || (english && HasListedStem(form, isListed));
    };
    const std::string_view base = english ? WithoutPossessive(word) : word;
    const bool capitalised = IsUpper(word.front()) && std::ranges::all_of(word.substr(1), IsLower);
    const bool allCapitals = capitals && std::ranges::all_of(base, IsUpper);
    // "Hello" passes if "hello" is listed, and so does "HELLO" under the capitals rule. The
    // reverse does not hold: "paris" fails if only "Paris" is listed.
    return isKnown(base) || ((capitalised || allCapitals) && isKnown(ToLower(base)));
}

std::string PhoneticKey(std::string_view word)
{
    constexpr std::size_t KeyLength = 5;
    constexpr char Silent = '0';
    constexpr char Vowel = '1';

    std::string key = ToUpper(word.substr(0, 1));
    for (std::size_t i = 1; i < word.size() && key.size() < KeyLength; ++i) {
        const char code = PhoneticCode(word[i]);
        // A vowel is not taken as the fifth character; the place is kept for a later consonant.
        const bool endsInVowel = code == Vowel && key.size() == KeyLength - 1;
        // Comparing with the letter before drops doubled sounds: "scent" and "sent" both give
        // S175, padded to S1750.
        if (code != '\0' && code != Silent && code != PhoneticCode(word[i - 1]) && !endsInVowel)
            key += code;
    }
    key.resize(KeyLength, Silent);
    return key;
}

} // namespace jarv
