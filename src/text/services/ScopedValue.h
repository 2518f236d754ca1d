#pragma once

#include <utility>

namespace jarv {

/// Gives a variable a value for as long as it lives, and then the one it had before, also when the work in
/// between is abandoned.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { variable_ = std::move(previous_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T previous_;
};

} // namespace jarv
