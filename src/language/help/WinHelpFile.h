#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

enum class HelpFileResult {
    Ok = 0,
    CannotOpen = 1,
    CannotWrite = 2,
    UnknownFormat = 3,
    NoKeywords = 4,
    BadDirectory = 5
};

/// A WinHelp 3.0 or 3.1 file: a small file system, of which this reads the title and the keywords.
class WinHelpFile {
public:
    struct Keyword {
        std::string text;
        int topicCount = 0;
        std::uint32_t topicList = 0; ///< An offset in the internal file "|KWDATA".
    };

    [[nodiscard]] HelpFileResult Load(const std::string& path);

    const std::optional<std::string>& Title() const { return title_; }
    /// In the file's order, without the empty ones.
    const std::vector<Keyword>& Keywords() const { return keywords_; }

    bool IsVersion30() const;
    /// Tells how the topics are packed.
    unsigned Flags() const { return flags_; }

    /// The content of an internal file, named without its '|'. Nothing when it is missing or cut short.
    std::optional<std::string_view> InternalFile(const std::string& name) const;

private:
    std::optional<std::string_view> FileAt(std::uint32_t offset) const;
    bool ReadDirectory(std::uint32_t offset);
    bool ReadSystem();
    bool ReadKeywords();

    std::string content_;
    std::map<std::string, std::uint32_t> directory_;
    int minorVersion_ = 0;
    unsigned flags_ = 0;
    std::optional<std::string> title_;
    std::vector<Keyword> keywords_;
};

} // namespace jarv
