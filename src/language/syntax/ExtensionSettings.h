#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// How the text of one file extension is coloured and cut into words: the content of a profile file.
struct ExtensionSettings {
    static constexpr int MaxDescription = 35;
    static constexpr int MaxDelimiters = 60;
    static constexpr int MaxCommentMark = 2;
    static constexpr int MaxKeywordLength = 20;
    static constexpr int MaxKeywords = 2849;

    std::string extension = "*.T";
    std::string description;
    std::string delimiters = "[](){},;:.$&*+-=~!%<>^|?/";
    std::string commentStart = "/*";
    std::string commentEnd = "*/";
    std::string lineComment = "//";

    // Each of these is NUL when it is not set.
    char quote = '"';
    char preprocessor = '#';
    char literal = '\0';
    char keywordPrefix = '\0';
    char keywordPostfix = '\0';

    bool ignoreCase = false;
    std::vector<std::string> keywords;
    /// Three further tables of the file, which are only carried along.
    std::array<std::vector<std::string>, 3> spareKeywords;

    /// What ends a word in a document: the delimiters and the special characters.
    std::string WordBreaks() const;
    /// Whether the character ends the keyword of a template.
    bool IsDelimiter(char c) const;

    /// A failure is reported, and changes nothing.
    bool Load(const std::string& path);
    /// A failure is reported, and leaves the old file.
    bool Save(const std::string& path) const;

    bool operator==(const ExtensionSettings&) const = default;
};

/// The keywords of C and C++.
std::vector<std::string> BuiltInKeywords();

/// The profile file that serves an extension.
std::string ProfileFileName(std::string_view extension);
std::string ProfileFilePath(std::string_view extension);

/// The extensions that have a profile file, in upper case.
std::vector<std::string> ExtensionsWithProfiles();

} // namespace jarv
