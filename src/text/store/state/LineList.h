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
    explicit StoredLine(std::string text) : edited_(std::make_unique<std::string>(std::move(text))) {}

    std::string_view Text() const { return edited_ ? std::string_view{*edited_} : loaded_; }
    std::string& TextForEdit();
    /// Needs no memory, so it cannot fail.
    void Truncate(std::size_t length) noexcept;

private:
    friend class LineList;
    StoredLine() = default;

    std::string_view loaded_;
    std::unique_ptr<std::string> edited_;
};

/// The lines of a document. Any of them is found at once. They lie on two stacks that meet where lines last
/// came or went, so a further change costs as much as it is away from there.
class LineList {
public:
    int Count() const { return static_cast<int>(upper_.size() + lower_.size()); }

    const StoredLine& operator[](LineNumber line) const;
    StoredLine& operator[](LineNumber line);

    void Reserve(std::size_t count) { upper_.reserve(count); }
    /// For loading: copies the text into a large block, where it stays for the life of the list.
    void Append(std::string_view text);

    /// Takes the lines. When there is no memory for them, they stay where they were, and so does the list.
    void Insert(LineNumber at, std::vector<StoredLine>& lines);
    /// The lines must not be used once the list is gone.
    std::vector<StoredLine> Remove(LineNumber first, int count);
    void RemoveLast() noexcept;

private:
    void MeetAt(LineNumber line);
    std::string_view Keep(std::string_view text);

    std::vector<StoredLine> upper_;
    std::vector<StoredLine> lower_; ///< The last line first.
    std::vector<std::vector<char>> blocks_;
};

} // namespace jarv
