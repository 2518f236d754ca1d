/*
 * Turns the numbers of a Mersenne Twister into choices by plain remainder, since the standard
 * fixes the sequence of that engine but not the results of its distributions.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace jarv::test {

/// Chance that gives the same for the same seed, with any standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // A limit of zero or less gives 0 and draws no number.
    int Below(int limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool OneIn(int times) { return Below(times) == 0; }

    // The choices must not be empty, as an element is read in any case.
    template <typename Choices>
    auto Pick(const Choices& choices)
    {
        return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
    }

    template <typename Choice>
    Choice Pick(std::initializer_list<Choice> choices)
    {
        return Pick<std::initializer_list<Choice>>(choices);
    }

private:
    std::mt19937 engine_;
};

} // namespace jarv::test
