// A byte of switches, a pattern, a NUL and a line. The matcher must find what plain backtracking finds.

#include "editor/search/SearchPattern.h"
#include "support/Fuzzer.h"
#include "text/files/Bytes.h"
#include "text/regex/RegexCompiler.h"
#include "text/services/Ascii.h"

namespace jarv::fuzz {
namespace {

// Bits of the first input byte. A byte of 5 means Forward and WholeWord, and higher bits are
// ignored.
enum Switch : char { Forward = 1, CaseCheck = 2, WholeWord = 4, Regular = 8 };

/// The obvious way to run a pattern, but for not trying twice what has failed once.
class Backtracker {
public:
    // Keeps one flag for each instruction at each offset, the end of the text included: 5
    // instructions and 3 characters need 20 flags. The code and the text are only referred to, so
    // both must outlive this object.
    Backtracker(const RegexCode& code, std::string_view text)
        : code_(code), text_(text), tried_(code.size() * (text.size() + 1))
    {
    }

    // Searches depth first with its own stack in place of recursion, and returns the end of the
    // first way that reaches Accept. The flags are kept between calls: whether a way succeeds
    // depends on its instruction and offset alone, so one that failed from an earlier start would
    // fail again.
    std::optional<int> EndOfMatchAt(int start)
    {
        std::vector<Way> ways{{0, start}};
        while (!ways.empty()) {
            const Way way = ways.back();
            ways.pop_back();
            // This is a proxy into the vector of bits, so assigning to it below sets the stored
            // flag. With 5 instructions, instruction 3 at offset 2 has flag 13. The flags also end
            // loops that consume nothing.
            auto tried = tried_[way.offset * code_.size() + way.instruction];
            if (tried)
                continue;
            tried = true;

            const RegexInstruction& instruction = code_[way.instruction];
            if (instruction.op == Op::Accept)
                return way.offset;
            // The fallback is pushed first because the last way pushed is the first one tried,
            // which gives the preferred branch its priority. Both targets are relative to the
            // current instruction.
            if (instruction.op == Op::Fork)
                ways.push_back({way.instruction + instruction.fallback, way.offset});
            if (instruction.op == Op::Fork || instruction.op == Op::Jump)
                ways.push_back({way.instruction + instruction.preferred, way.offset});
            else if (Holds(instruction, way.offset))
                ways.push_back({way.instruction + 1, way.offset + (instruction.op == Op::Character)});
        }
        return std::nullopt;
    }

private:
    using Op = RegexInstruction::Op;

    struct Way {
        int instruction;
        int offset;
    };

    bool Holds(const RegexInstruction& instruction, int offset) const
    {
        // An offset may equal the length of the text, so this must be known before the character
        // there is read.
        const bool atEnd = offset == std::ssize(text_);
        const bool wordAhead = !atEnd && IsWordCharacter(text_[offset]);
        switch (instruction.op) {
        case Op::LineStart:
            return offset == 0;
        case Op::LineEnd:
            return atEnd;
        case Op::WordStart:
            return wordAhead && (offset == 0 || !IsWordCharacter(text_[offset - 1]));
        case Op::WordEnd:
            return !wordAhead;
        default:
            // Without the cast, a byte above 127 would give a negative index where char is signed.
            return !atEnd && instruction.characters[static_cast<unsigned char>(text_[offset])];
        }
    }

    const RegexCode& code_;
    std::string_view text_;
    std::vector<bool> tried_;
};

// Finds the leftmost match and returns its offset and length, so a match from 4 to 7 gives 4 and
// 3. The last start tried is the end of the text, where an empty pattern can still match. A start
// beyond the end finds nothing.
std::optional<std::pair<int, int>> Backtrack(const RegexCode& code, std::string_view text, int from)
{
    Backtracker backtracker(code, text);
    for (int start = from; start <= std::ssize(text); ++start) {
        if (const std::optional<int> end = backtracker.EndOfMatchAt(start))
            return std::pair(start, *end - start);
    }
    return std::nullopt;
}

void CheckMatcher(std::string_view pattern, std::string_view text, CaseMode mode)
{
    // A pattern that does not compile has no code to run, and the matcher is then expected to find
    // nothing.
    const std::optional<RegexCode> code = RegexCompile(pattern, mode);
    RegexMatcher matcher(mode);
    // One matcher serves all three starts, so a result left over from an earlier call would show.
    // For an empty text, 1 lies beyond the end.
    for (const int from : {0, 1, static_cast<int>(text.size() / 2)}) {
        const auto expected = code ? Backtrack(*code, text, from) : std::nullopt;
        Require(matcher.Match(text, pattern, from) == expected.has_value(),
                "it matches when backtracking does");
        Require(!expected || *expected == std::pair(matcher.MatchOffset(), matcher.MatchLength()),
                "it matches what backtracking does");
    }
}

void CheckSearch(std::string_view findText, TextLine line, const SearchOptions& options)
{
    SearchPattern pattern(findText, options, "(),;");
    const std::optional<IndexRange> first = pattern.Nearest(line);
    // Finding nothing is a valid result here, since this check has no second search to compare
    // with.
    if (!first)
        return;
    CharIndex reached;
    for (const IndexRange match : pattern.AllFrom(line, *first)) {
        // A match may be empty, and may begin just where the one before it ended, but it may not
        // overlap it.
        Require(reached <= match.start && match.start <= match.end && match.end <= line.End(),
                "the matches to be replaced lie in the line, in order and apart");
        reached = match.end;
    }
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const std::string pattern :
         {"main", "^[a-z_]+ .*\\(", "\\<(int|char)\\>[^;]*;?$", "(a|b)*a.....\\t"}) {
        // The plus turns the lone enumerator into an int, so that all elements of the list have
        // one type.
        for (const int switches : {0, Forward | WholeWord, +Regular, Forward | CaseCheck | Regular})
            seeds.push_back(static_cast<char>(switches) + pattern + '\0' + "int main(char abab[],\tint b);");
    }
    return seeds;
}

void Try(std::string_view input)
{
    // The order of the reads is the layout that the seeds are built in: switches, pattern up to
    // its NUL, then the rest as the line.
    ByteReader reader(input);
    const unsigned switches = reader.U8();
    const std::string_view pattern = reader.Terminated();
    const std::string_view text = reader.Bytes(reader.Remaining());

    CheckMatcher(pattern, text, switches & CaseCheck ? CaseMode::Exact : CaseMode::Ignore);
    constexpr std::size_t LongestFindText = 80;
    // Only this check gets the shortened pattern; the matcher above is given all of it.
    CheckSearch(pattern.substr(0, LongestFindText), TextLine(text),
                {.forward = (switches & Forward) != 0,
                 .caseCheck = (switches & CaseCheck) != 0,
                 .wholeWord = (switches & WholeWord) != 0,
                 .regExpress = (switches & Regular) != 0});
}

} // namespace jarv::fuzz
