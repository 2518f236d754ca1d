#pragma once

#include "language/syntax/ExtensionSettings.h"
#include "language/syntax/Token.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The syntax scanner of one file extension. It never changes and keeps no state, so all panes share it.
class ExtensionProfile {
public:
    explicit ExtensionProfile(ExtensionSettings settings = {});

    const ExtensionSettings& Settings() const { return settings_; }

    /// The token that the text begins with. To scan a line, take each token off its front in turn.
    Token NextToken(std::string_view text) const;

private:
    bool Has(char c, unsigned traits) const { return traits_[static_cast<unsigned char>(c)] & traits; }
    bool StopsAt(std::string_view text, std::size_t index) const;
    std::size_t RunEnd(std::string_view text, std::size_t from, bool symbols) const;

    Token ScanSpecial(std::string_view text) const;
    Token ScanPlain(std::string_view text) const;
    Token ScanBlockComment(std::string_view text) const;
    Token ScanString(std::string_view text) const;
    Token ScanPrefixed(std::string_view text) const;
    bool IsKeyword(std::string_view word) const;

    ExtensionSettings settings_;
    std::array<std::uint8_t, 256> traits_{};
    /// Sorted, and in lower case when case is ignored.
    std::vector<std::string> keywords_;
    /// By first character, bit n for a keyword of n characters: most words need no search.
    std::array<std::uint32_t, 256> keywordLengths_{};
};

} // namespace jarv
