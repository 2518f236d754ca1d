#pragma once

#include "text/store/Position.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The text of one line. A loaded line only points into its list's blocks, until it is first edited.
class StoredLine {
public:
    /// No text, and nothing to free: what a free place of the list holds.
    StoredLine() = default;
    explicit StoredLine(std::string text) : edited_(std::make_unique<std::string>(std::move(text))) {}

    std::string_view Text() const { return edited_ ? std::string_view{*edited_} : loaded_; }
    std::string& TextForEdit();
    /// Needs no memory, so it cannot fail.
    void Truncate(std::size_t length) noexcept;
    /// Whether it still only points to the text that was loaded.
    bool IsLoaded() const { return !edited_; }

private:
    friend class LineList;

    std::string_view loaded_;
    std::unique_ptr<std::string> edited_;
};

/// The lines of a document. Any of them is found at once. They lie in one array, with the free places
/// where lines last came or went, so a further change costs as much as it is away from there. The array
/// never shrinks: lines that were there once come back without memory.
class LineList {
public:
    int Count() const { return static_cast<int>(places_.size() - FreePlaces()); }

    const StoredLine& operator[](LineNumber line) const;
    StoredLine& operator[](LineNumber line);

    void Reserve(std::size_t count);
    /// For loading: copies the text into a large block, where it stays for the life of the list.
    void Append(std::string_view text);

    /// Takes the lines. When there is no memory for them, they stay where they were, and so does the list.
    void Insert(LineNumber at, std::vector<StoredLine>& lines);
    /// Moves the lines to the end of `to`, which needs no memory where `to` has room for them. The lines must
    /// not be used once the list is gone.
    void Remove(LineNumber first, int count, std::vector<StoredLine>& to);
    void RemoveLast() noexcept;
    /// Frees the edited text, for an undo that has made it the loaded one again.
    void BackToLoaded(LineNumber line) noexcept;
    /// From now on what leaves the list is not freed: for an undo at the end of the program, which may come
    /// in the middle of taking or freeing memory.
    void KeepMemory() noexcept { keepMemory_ = true; }

private:
    std::size_t FreePlaces() const { return freeEnd_ - freeStart_; }
    void MoveFreePlacesTo(LineNumber line) noexcept;
    void MakeRoom(std::size_t count);
    std::string_view Keep(std::string_view text);

    std::vector<StoredLine> places_;
    std::size_t freeStart_ = 0; ///< The lines before it come first, those from `freeEnd_` on after them.
    std::size_t freeEnd_ = 0;
    std::vector<std::vector<char>> blocks_;
    bool keepMemory_ = false;
};

} // namespace jarv
