/*
 * Translates a pattern into a flat list of instructions in one pass, by recursive descent:
 * branches are made of pieces, and a piece is an atom with an optional repeat. Each level returns
 * a Fragment, which the level above joins or wraps in forks and jumps. Fragments also carry
 * whether they can match without taking a character, which is what keeps endless loops out of the
 * code. The order of a fork's two ways carries the preference: earlier branches first, and repeats
 * as long as possible.
 */
#include "text/regex/RegexCompiler.h"

#include "text/services/Ascii.h"

namespace jarv {
namespace {

using Op = RegexInstruction::Op;
using CharacterSet = std::bitset<256>;

constexpr int MostGroups = 9;
// A character of the pattern adds at most three instructions, as '*' does, so the code's size and
// its jumps stay far within an int.
constexpr std::size_t LongestPattern = 32766;
constexpr std::string_view Repeats = "*+?";
constexpr std::string_view BranchSeparators = "|\n";

/// The code of a part of the pattern. All its jumps are relative, so fragments can simply be joined.
struct Fragment {
    int Size() const { return static_cast<int>(code.size()); }
    void Append(const Fragment& other) { code.insert(code.end(), other.code.begin(), other.code.end()); }

    RegexCode code;
    bool canBeEmpty = true;
};

Fragment Assertion(Op op)
{
    // canBeEmpty stays true, as an assertion takes no character. Hence "^*" is an error, while
    // "^?" is not.
    return {{{op}}};
}

Fragment Alternatives(const std::vector<Fragment>& branches)
{
    constexpr int ForkAndJump = 2;
    // Every branch but the last is wrapped in a fork and a jump, so the sum starts one pair short.
    // For "a|b" it gives -2 + 3 + 3 = 4: the fork at 0 leads to 1 or 3, and the jump at 2 goes 2
    // further, just past the 'b' at 3. A single branch comes out unchanged.
    int end = -ForkAndJump;
    for (const Fragment& branch : branches)
        end += branch.Size() + ForkAndJump;

    Fragment whole{.canBeEmpty = false};
    for (const Fragment& branch : branches) {
        const bool last = &branch == &branches.back();
        if (!last)
            whole.code.push_back({Op::Fork, 1, branch.Size() + ForkAndJump});
        whole.Append(branch);
        if (!last)
            whole.code.push_back({Op::Jump, end - whole.Size()});
        whole.canBeEmpty |= branch.canBeEmpty;
    }
    return whole;
}

Fragment OneOrMore(Fragment atom)
{
    // Going back is the preferred way, which makes the repeat greedy. The size is taken before the
    // fork is added, so the jump lands on the atom's first instruction.
    atom.code.push_back({Op::Fork, -atom.Size(), 1});
    return atom;
}

Fragment Optional(const Fragment& atom)
{
    // The atom comes before the empty branch, so it is taken whenever the rest allows it.
    return Alternatives({atom, Fragment()});
}

/// Recursive descent, no deeper than there can be groups. An error uses up the pattern, which ends every
/// loop.
class Parser {
public:
    Parser(std::string_view pattern, CaseMode mode) : rest_(pattern), mode_(mode) {}

    std::optional<RegexCode> Parse()
    {
        RegexCode code = ParseBranches().code;
        // Text is left over when a ')' without its '(' has stopped the outermost branch. An error
        // leaves none, so failed_ has to be asked as well.
        if (failed_ || !rest_.empty())
            return std::nullopt;
        code.push_back({Op::Accept});
        return code;
    }

private:
    Fragment ParseBranches()
    {
        std::vector<Fragment> branches;
        // At least one branch is read, so an empty pattern, or nothing after a '|', gives an empty
        // branch that matches anywhere.
        do
            branches.push_back(ParseBranch());
        while (Skip(BranchSeparators));
        return Alternatives(branches);
    }

    Fragment ParseBranch()
    {
        Fragment branch;
        while (!rest_.empty() && !Sees(BranchSeparators) && !Sees(")")) {
            const Fragment piece = ParsePiece();
            branch.Append(piece);
            branch.canBeEmpty &= piece.canBeEmpty;
        }
        return branch;
    }

    Fragment ParsePiece()
    {
        Fragment atom = ParseAtom();
        if (!Sees(Repeats))
            return atom;
        const char repeat = Take();
        if (repeat == '?')
            return Optional(atom);
        // A loop round such an atom, as in "(a?)*", could turn without taking a character. '?'
        // makes no loop and is let through above.
        if (atom.canBeEmpty)
            return Fail();
        return repeat == '+' ? OneOrMore(atom) : Optional(OneOrMore(atom));
    }

    Fragment ParseAtom()
    {
        // A repeat with nothing before it is an error, and so is a second one in a row, as in
        // "a**". Take needs a character to be left, which the loop in ParseBranch sees to.
        if (Sees(Repeats))
            return Fail();
        switch (const char c = Take()) {
        case '^':
            return Assertion(Op::LineStart);
        case '$':
            return Assertion(Op::LineEnd);
        case '.':
            // The complement of the empty set is every byte, line feeds included.
            return OneOf({}, true);
        case '(':
            return ParseGroup();
        case '[':
            return ParseSet();
        case '\\':
            return ParseEscape();
        default:
            return Literal(c);
        }
    }

    Fragment ParseGroup()
    {
        // Counts all groups in the pattern, not just the open ones, so it also bounds the depth of
        // the recursion.
        if (++groups_ > MostGroups)
            return Fail();
        Fragment group = ParseBranches();
        // After an error inside the group the pattern is used up, so this fails as well.
        return Skip(")") ? group : Fail();
    }

    Fragment ParseEscape()
    {
        if (Skip("<"))
            return Assertion(Op::WordStart);
        if (Skip(">"))
            return Assertion(Op::WordEnd);
        // Other escaped characters stand for themselves: "\n" written as two characters is the
        // letter n. A backslash at the very end is an error.
        return rest_.empty() ? Fail() : Literal(Take());
    }

    Fragment ParseSet()
    {
        const bool negated = Skip("^");
        // The first character is a member even if it is a ']'.
        const std::size_t close = rest_.find(']', 1);
        if (close == rest_.npos)
            return Fail();
        const std::string_view members = rest_.substr(0, close);
        rest_.remove_prefix(close + 1);

        CharacterSet set;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A '-' is literal at either end. In "a-f", 'a' is set first; the '-' then looks back
            // to it and steps on to 'f', and the range sets 'a' again. A range that runs
            // backwards, such as "z-a", is an error.
            const bool range = members[i] == '-' && i > 0 && i + 1 < members.size();
            const unsigned first = static_cast<unsigned char>(members[range ? i - 1 : i]);
            const unsigned last = static_cast<unsigned char>(members[range ? ++i : i]);
            if (last < first)
                return Fail();
            for (unsigned member = first; member <= last; ++member)
                set.set(member);
        }
        return OneOf(set, negated);
    }

    Fragment Literal(char c) const { return OneOf(CharacterSet().set(static_cast<unsigned char>(c)), false); }

    Fragment OneOf(CharacterSet set, bool negated) const
    {
        // Both cases must be in the set before it is negated. Otherwise "[^a]" would still take
        // 'A'.
        if (mode_ == CaseMode::Ignore) {
            for (char lower = 'a'; lower <= 'z'; ++lower) {
                if (set[lower] || set[ToUpper(lower)])
                    set.set(lower).set(ToUpper(lower));
            }
        }
        return {.code = {{.op = Op::Character, .characters = negated ? ~set : set}}, .canBeEmpty = false};
    }

    bool Sees(std::string_view anyOf) const
    {
        return !rest_.empty() && anyOf.find(rest_.front()) != anyOf.npos;
    }

    bool Skip(std::string_view anyOf)
    {
        const bool seen = Sees(anyOf);
        rest_.remove_prefix(seen ? 1 : 0);
        return seen;
    }

    char Take()
    {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    Fragment Fail()
    {
        failed_ = true;
        rest_ = {};
        return {};
    }

    std::string_view rest_;
    CaseMode mode_;
    int groups_ = 0;
    bool failed_ = false;
};

} // namespace

std::optional<RegexCode> RegexCompile(std::string_view pattern, CaseMode mode)
{
    if (pattern.size() > LongestPattern)
        return std::nullopt;
    return Parser(pattern, mode).Parse();
}

} // namespace jarv
