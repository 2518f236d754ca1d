#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The compiler's commands: one for each file extension, and a generic one for the rest.
class CompileCommands {
public:
    static constexpr int SlotCount = 16;

    static CompileCommands Read(std::string_view section);
    void Write(std::string_view section) const;

    /// With "%s" for the file; empty when there is none. The extension has no dot.
    std::string FormatFor(std::string_view extension) const;

    /// Each command as the user writes it, with SAMPLE for the file.
    std::vector<std::string> DisplayTexts() const;
    /// Puts such a line in the place of a command, or after the last. Gives the reason when it is refused.
    [[nodiscard]] std::optional<std::string> Store(std::string_view line, std::optional<int> index);
    void Delete(int index);

private:
    struct Slot {
        std::string extension; ///< Empty for the generic command.
        std::string format;
    };

    std::optional<int> Find(std::string_view extension) const;

    std::vector<Slot> slots_;
};

} // namespace jarv
