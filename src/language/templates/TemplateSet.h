#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A keyword, and the text that is typed in its place.
struct TemplateEntry {
    static constexpr int MaxKeyword = 10;
    static constexpr int MaxExpansion = 1024;

    std::string keyword;
    std::string expansion;

    bool operator==(const TemplateEntry&) const = default;
};

/// The templates of one file extension, or the default ones: the content of a template file.
struct TemplateSet {
    static constexpr int MaxDescription = 34;
    static constexpr int MaxEntries = 63;
    static constexpr std::string_view DefaultName = "<Default>";
    /// Stands for `DefaultName` in the name of the file.
    static constexpr std::string_view DefaultFileKey = "JDT";

    std::string name;
    std::string description;
    bool isDefault = false;
    bool useDefaultTemplates = true;
    bool ignoreCase = false;
    std::vector<TemplateEntry> entries;

    const TemplateEntry* FindExpansion(std::string_view word) const;

    /// A file that is damaged is reported.
    static std::optional<TemplateSet> Load(const std::string& path);
    /// A failure is reported, and leaves the old file.
    bool Save(const std::string& path) const;

    bool operator==(const TemplateSet&) const = default;
};

bool IsDefaultSetName(std::string_view name);

/// The file of the set of that name.
std::string TemplateFilePath(std::string_view name);

} // namespace jarv
