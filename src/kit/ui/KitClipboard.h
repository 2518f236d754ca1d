#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// The desktop's clipboard. Text is document bytes with CR LF on this side, and Unicode with LF for other
/// programs. What was put here comes back byte for byte.
class KitClipboard {
public:
    /// Replaces the contents with a text and, beside it, data in a format of the program's own.
    void Put(std::string_view text, std::string_view format, std::string_view data);

    bool HasText() const;
    std::string GetText() const;
    std::optional<std::string> GetData(std::string_view format) const;
};

} // namespace jarv
