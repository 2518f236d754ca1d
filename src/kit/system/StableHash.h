#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace jarv {

/// FNV-1a, which gives the same in every build: a later start, or another editor, must find what one left.
class StableHash {
public:
    void Add(std::string_view bytes)
    {
        for (const unsigned char byte : bytes)
            Mix(byte);
    }
    void Add(std::uint64_t number)
    {
        for (int shift = 0; shift < 64; shift += 8)
            Mix(static_cast<unsigned char>(number >> shift));
    }
    std::string Hex() const
    {
        std::array<char, 17> digits{};
        std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(value_));
        return digits.data();
    }

private:
    void Mix(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

} // namespace jarv
