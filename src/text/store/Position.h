#pragma once

#include <compare>

namespace jarv {

/// A place on one axis, counted from 0. Places on different axes do not mix; the distance between two
/// places, and a count to compare one with, are plain numbers.
template <typename Axis>
class Ordinal {
public:
    constexpr Ordinal() = default;
    constexpr explicit Ordinal(int value) : value_(value) {}

    constexpr int Value() const { return value_; }

    constexpr Ordinal operator+(int distance) const { return Ordinal{value_ + distance}; }
    constexpr Ordinal operator-(int distance) const { return Ordinal{value_ - distance}; }
    constexpr int operator-(Ordinal other) const { return value_ - other.value_; }
    constexpr Ordinal& operator+=(int distance) { return *this = *this + distance; }
    constexpr Ordinal& operator-=(int distance) { return *this = *this - distance; }
    constexpr Ordinal& operator++() { return *this += 1; }
    constexpr Ordinal& operator--() { return *this -= 1; }

    constexpr auto operator<=>(const Ordinal&) const = default;
    constexpr auto operator<=>(int count) const { return value_ <=> count; }
    constexpr bool operator==(const Ordinal&) const = default;
    constexpr bool operator==(int count) const { return value_ == count; }

private:
    int value_ = 0;
};

using LineNumber = Ordinal<struct LineAxis>;

/// A byte of a line. It may lie beyond the end of the text, in virtual space.
using CharIndex = Ordinal<struct IndexAxis>;

/// A cell of the screen: a tab covers several.
using Column = Ordinal<struct ColumnAxis>;

struct Position {
    Column column;
    LineNumber line;

    bool operator==(const Position&) const = default;
};

/// The shape of a mark. The values are those of the INI file and of the clipboard's private format.
enum class MarkKind { None = 0, Lines = 1, Stream = 2, Columns = 3, Inert = 4, CuaStream = 5 };

} // namespace jarv
