#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

struct SpellRules;

/// A list of correct words: a dictionary file, or the words that are ignored in one document.
class SpellDictionary {
public:
    static constexpr int MaxTitle = 40;
    static constexpr int MaxWordsPerLetter = 16000;

    /// The words of one first letter, in byte order, and the room that the file gives them.
    struct WordBucket {
        std::vector<std::string> words;
        std::uint32_t capacity = 0;
    };

    /// A list without a file.
    SpellDictionary() = default;
    /// Reads nothing yet.
    explicit SpellDictionary(std::string path) : path_(std::move(path)) {}
    ~SpellDictionary() { SaveChanges(); }
    SpellDictionary(const SpellDictionary&) = delete;
    SpellDictionary& operator=(const SpellDictionary&) = delete;

    /// Failures are reported. Of a damaged file the letters before the damage are kept, and that counts as
    /// loaded.
    bool Load();
    /// A missing file is created first.
    bool LoadOrCreate();
    /// Failures are reported. A file that loaded damaged is never written over.
    bool Save();
    /// Saves it if it was loaded and words have been added since.
    void SaveChanges();
    bool IsLoaded() const { return loaded_; }

    const std::string& Title() const { return title_; }
    void SetTitle(std::string_view title) { title_ = title; }
    /// The title in a dictionary file. Failures are reported.
    static std::optional<std::string> ReadTitle(const std::string& path);

    bool Accepts(std::string_view word, const SpellRules& rules) const;
    /// The words that sound like this one and are about as long.
    std::vector<std::string> Suggest(std::string_view word) const;

    /// False when there is no room for it.
    bool AddWord(std::string_view word);

private:
    bool Contains(std::string_view word) const;
    /// Messages name a dictionary by its file, which is always in the spelling directory.
    std::string FileName() const;

    std::string path_;
    std::string title_ = "Custom Dictionary";
    /// One for each first letter and one for all other words.
    std::array<WordBucket, 27> buckets_;
    bool loaded_ = false;
    bool damaged_ = false;
    bool dirty_ = false;
};

} // namespace jarv
