#include "text/regex/RegexProgram.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

using Op = RegexInstruction::Op;

/// The symbol that stands for what lies beyond either end of the text. The others are the bytes.
constexpr int Outside = 256;
constexpr int RowLength = Outside + 1;
constexpr std::size_t MostStates = 512;

// What the table holds when it does not hold the offset of the next row.
constexpr int Unknown = -1;
constexpr int Matched = -2;

int SymbolAt(std::string_view text, int offset)
{
    return offset >= 0 && offset < std::ssize(text) ? static_cast<unsigned char>(text[offset]) : Outside;
}

} // namespace

RegexProgram::RegexProgram(RegexCode code) : code_(std::move(code)), visitedInStep_(code_.size())
{
    ForgetStates();
}

std::optional<RegexProgram::Match> RegexProgram::Find(std::string_view text, int from)
{
    if (from < 0 || from > std::ssize(text) || !HasMatch(text, from))
        return std::nullopt;
    return Locate(text, from);
}

RegexProgram::Neighbour RegexProgram::NeighbourOf(int symbol)
{
    if (symbol == Outside)
        return Neighbour::Edge;
    return IsWordCharacter(static_cast<char>(symbol)) ? Neighbour::Word : Neighbour::Other;
}

std::optional<RegexProgram::Match> RegexProgram::Locate(std::string_view text, int from)
{
    std::optional<Match> match;
    threads_.clear();
    for (int offset = from; offset <= std::ssize(text) && !(match && threads_.empty()); ++offset) {
        if (!match)
            threads_.push_back({0, offset});
        if (const std::optional<int> start =
                Step(NeighbourOf(SymbolAt(text, offset - 1)), SymbolAt(text, offset)))
            match = {*start, offset};
    }
    return match;
}

/// Moves the threads over one symbol. If one of them has matched before it, gives that one's start and drops
/// those that are less preferred.
std::optional<int> RegexProgram::Step(Neighbour before, int symbol)
{
    ++step_;
    survivors_.clear();
    std::optional<int> matchStart;
    for (const Thread thread : threads_) {
        if (Follow(thread, before, symbol)) {
            matchStart = thread.start;
            break;
        }
    }
    threads_.swap(survivors_);
    return matchStart;
}

/// Takes a thread down each of its branches, as far as the instruction that wants the symbol. An instruction
/// that a more preferred way has reached in this step has nothing new to offer.
bool RegexProgram::Follow(Thread thread, Neighbour before, int symbol)
{
    branches_.assign(1, thread.instruction);
    while (!branches_.empty()) {
        const int at = branches_.back();
        branches_.pop_back();
        if (std::exchange(visitedInStep_[at], step_) == step_)
            continue;

        const auto goOnIf = [&](bool holds) {
            if (holds)
                branches_.push_back(at + 1);
        };
        switch (const RegexInstruction& instruction = code_[at]; instruction.op) {
        case Op::Character:
            if (symbol != Outside && instruction.characters[symbol])
                survivors_.push_back({at + 1, thread.start});
            break;
        case Op::LineStart:
            goOnIf(before == Neighbour::Edge);
            break;
        case Op::LineEnd:
            goOnIf(symbol == Outside);
            break;
        case Op::WordStart:
            goOnIf(before != Neighbour::Word && NeighbourOf(symbol) == Neighbour::Word);
            break;
        case Op::WordEnd:
            goOnIf(NeighbourOf(symbol) != Neighbour::Word);
            break;
        case Op::Fork:
            branches_.push_back(at + instruction.fallback);
            [[fallthrough]];
        case Op::Jump:
            branches_.push_back(at + instruction.preferred);
            break;
        case Op::Accept:
            return true;
        }
    }
    return false;
}

bool RegexProgram::HasMatch(std::string_view text, int from)
{
    int row = static_cast<int>(NeighbourOf(SymbolAt(text, from - 1))) * RowLength;
    const auto leadsToMatch = [&](int symbol) {
        int next = table_[row + symbol];
        if (next < 0) [[unlikely]] {
            if (next == Matched || (next = Learn(row, symbol)) == Matched)
                return true;
        }
        row = next;
        return false;
    };
    for (const unsigned char byte : text.substr(from)) {
        if (leadsToMatch(byte))
            return true;
    }
    return leadsToMatch(Outside);
}

/// Works out an entry of the table, and gives it.
int RegexProgram::Learn(int row, int symbol)
{
    const auto& [before, instructions] = *states_[row / RowLength];
    threads_.assign(1, Thread{});
    for (const int instruction : instructions)
        threads_.push_back({instruction, 0});
    if (Step(before, symbol))
        return table_[row + symbol] = Matched;

    State next{NeighbourOf(symbol), {}};
    for (const Thread thread : threads_)
        next.second.push_back(thread.instruction);
    std::ranges::sort(next.second);

    if (states_.size() >= MostStates) {
        ForgetStates();
        return RowOf(std::move(next));
    }
    const int nextRow = RowOf(std::move(next));
    return table_[row + symbol] = nextRow;
}

int RegexProgram::RowOf(State state)
{
    const auto [entry, isNew] = rows_.try_emplace(std::move(state), static_cast<int>(table_.size()));
    if (isNew) {
        states_.push_back(&entry->first);
        table_.resize(table_.size() + RowLength, Unknown);
    }
    return entry->second;
}

/// Leaves the three states in which a search can start, in the order of their neighbours.
void RegexProgram::ForgetStates()
{
    table_.clear();
    rows_.clear();
    states_.clear();
    for (const Neighbour before : {Neighbour::Edge, Neighbour::Word, Neighbour::Other})
        RowOf({before, {}});
}

} // namespace jarv
