#pragma once

#include <memory>

namespace jarv {

class DocumentState;
struct EditAction;

/// The actions that were done to a document and those that were undone, in groups: one group is all that one
/// command, key or click did. A new action leaves the undone ones where they are.
class UndoStore {
public:
    explicit UndoStore(DocumentState& state);
    ~UndoStore();

    /// Carries the action out and records it in the current group.
    void Do(EditAction action);
    void NextGroup();

    /// Whether the next group to be undone, or redone, does more than move the cursor and the mark.
    bool UndoChangesText() const;
    bool RedoChangesText() const;

    /// One group; false when there is none.
    bool Undo();
    bool Redo();

    void Flush();

private:
    struct Stacks;

    DocumentState& state_;
    std::unique_ptr<Stacks> stacks_;
};

} // namespace jarv
