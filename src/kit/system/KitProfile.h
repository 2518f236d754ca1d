#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A file of "[section]" and "key=value" lines, whose names ignore case. Only the keys that are written
/// change: comments, order and what others put there meanwhile all stay.
class KitProfile {
public:
    explicit KitProfile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    /// Without the blanks around it, and without a pair of quotes around it.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    /// Reads back as it is, but for line breaks, which become blanks.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    /// Puts what was written into the file. After a failure it is kept for the next try.
    bool Flush();

private:
    struct Change {
        std::string section;
        std::string key;
        std::string value;
    };

    std::string path_;
    std::vector<Change> changes_;
};

} // namespace jarv
