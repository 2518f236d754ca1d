#pragma once

#include "text/store/TextLine.h"
#include "text/store/TextMark.h"
#include "text/store/state/LineList.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jarv {

class DocumentState;

// An action works at the cursor as it is when the action is done. A redo may therefore meet any text: `Do`
// does what is possible there and keeps what it displaces, so that `Undo` is always exact. When memory runs
// out, `Do` leaves the document as it was. `Do` also takes whatever `Undo` will need, so that an undo, and
// the rollback of work that ran out of memory, never needs memory of its own.

class MoveCursorAction {
public:
    /// Without a line, the cursor stays on the one it is on.
    MoveCursorAction(std::optional<LineNumber> line, CharIndex index) : line_(line), index_(index) {}
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    std::optional<LineNumber> line_;
    CharIndex index_;
    CharPlace old_;
};

class SetMarkAction {
public:
    explicit SetMarkAction(const TextMark& mark) : mark_(mark) {}
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    TextMark mark_;
    TextMark old_;
};

/// Turns the virtual line, if the cursor is on it, into an empty real one, which Save then writes.
class MakeLineRealAction {
public:
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;
    /// Whether the last `Do` made a line.
    bool MadeLine() const { return done_; }

private:
    bool done_ = false;
};

/// Whether a line held the text that was loaded before an action, so that its undo gives back the copy
/// that the action made.
class LoadedLine {
public:
    void Note(const DocumentState& state, LineNumber line);
    void Restore(DocumentState& state, LineNumber line) const noexcept;

private:
    bool loaded_ = false;
};

class ReplaceTextAction {
public:
    ReplaceTextAction(int count, std::string_view text) : text_(text), count_(count) {}
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    std::string text_;
    std::string replaced_;
    int count_;
    MakeLineRealAction realLine_;
    CharPlace at_;
    LoadedLine loaded_;
};

class SplitLineAction {
public:
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    MakeLineRealAction realLine_;
    LineNumber line_;
    LoadedLine loaded_;
    std::vector<StoredLine> cutOff_; ///< Room for the second line when it is joined back, and then that line.
};

class JoinLineAction {
public:
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    std::optional<CharPlace> seam_;
    LoadedLine loaded_;
    std::vector<StoredLine> joined_; ///< The second line, kept while its text is part of the first.
};

class InsertLinesAction {
public:
    explicit InsertLinesAction(std::vector<std::string> lines);
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    std::vector<StoredLine> lines_; ///< Empty while the document has them.
    int count_;
    LineNumber at_;
};

class DeleteLinesAction {
public:
    explicit DeleteLinesAction(int count) : count_(count) {}
    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;

private:
    std::vector<StoredLine> lines_; ///< Empty while the document has them.
    int count_;
    LineNumber at_;
};

/// One step that can be undone.
struct EditAction {
    std::variant<MoveCursorAction, SetMarkAction, MakeLineRealAction, ReplaceTextAction, SplitLineAction,
                 JoinLineAction, InsertLinesAction, DeleteLinesAction>
        kind;

    void Do(DocumentState& state);
    void Undo(DocumentState& state) noexcept;
    bool ChangesText() const;
};

} // namespace jarv
