#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace jarv {

class DocumentState;
struct EditAction;

/// The actions that were done to a document and those that were undone, in groups: one group is all that one
/// command, key or click did. A new action leaves the undone ones where they are. An action, an undo or a
/// redo for which there is no memory changes nothing. Undoing actions needs none. A request to end meets the
/// store, and its document, between two actions, never in the middle of one, nor of an undo or a redo.
class UndoStore {
public:
    /// Where the store stood, so that what was done since can be taken back.
    struct Checkpoint {
        std::size_t groups = 0;
        std::size_t actions = 0; ///< Of the last group.
        bool groupOpen = false;
        std::uint64_t replays = 0;
    };

    explicit UndoStore(DocumentState& state);
    ~UndoStore();

    /// Carries the action out and records it in the current group.
    void Do(EditAction action);
    void NextGroup() noexcept;

    /// Whether the next group to be undone, or redone, does more than move the cursor and the mark.
    bool UndoChangesText() const;
    bool RedoChangesText() const;

    /// One group; false when there is none.
    bool Undo();
    bool Redo();

    void Flush();

    Checkpoint Mark() const;
    /// Undoes and forgets every action done since the checkpoint, or since the last undo, redo or flush after
    /// it, which cannot be taken back. It needs no memory, so work that ran out of it can always be undone.
    void RollBack(const Checkpoint& checkpoint) noexcept;

    /// Undoes the actions of the open group, and leaves them recorded: for a request to end in the middle of
    /// a command, which may come in the middle of taking or freeing memory, and so takes and frees none.
    void TakeBackOpenGroup() noexcept;

private:
    struct Stacks;

    /// What was undone or redone cannot be rolled back.
    void NoteReplay();

    DocumentState& state_;
    std::unique_ptr<Stacks> stacks_;
};

} // namespace jarv
