#pragma once

#include "text/regex/RegexCompiler.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace jarv {

/// Runs a compiled pattern. It finds the match that backtracking would, but follows all ways through the
/// pattern side by side, so the time is never more than the text's length times the pattern's.
class RegexProgram {
public:
    struct Match {
        int start;
        int end;
    };

    explicit RegexProgram(RegexCode code);

    /// The first match that starts at or after `from`.
    std::optional<Match> Find(std::string_view text, int from);

private:
    /// What lies on one side of a place in the text.
    enum class Neighbour { Edge, Word, Other };

    /// A way through the pattern: the instruction it has come to, and where in the text it set out.
    struct Thread {
        int instruction;
        int start;
    };

    /// All that decides whether a match lies ahead: the last character, and the instructions of the threads.
    using State = std::pair<Neighbour, std::vector<int>>;

    static Neighbour NeighbourOf(int symbol);

    std::optional<Match> Locate(std::string_view text, int from);
    std::optional<int> Step(Neighbour before, int symbol);
    bool Follow(Thread thread, Neighbour before, int symbol);

    bool HasMatch(std::string_view text, int from);
    int Learn(int row, int symbol);
    int RowOf(State state);
    void ForgetStates();

    RegexCode code_;

    std::vector<Thread> threads_; ///< The most preferred first.
    std::vector<Thread> survivors_;
    std::vector<int> branches_;
    std::vector<std::uint64_t> visitedInStep_;
    std::uint64_t step_ = 0;

    // Most texts hold no match. To tell that with one look-up a character, steps once taken are kept in a
    // table with a row for each state and a column for each symbol.
    std::vector<int> table_;
    std::map<State, int> rows_;
    std::vector<const State*> states_;
};

} // namespace jarv
