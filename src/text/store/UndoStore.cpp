/*
 * Runs editing actions, records them in groups and replays a group at a time between two stacks.
 * Do adds to the open group until NextGroup closes it; Undo and Redo close it too, then move the
 * top group across. Mark and RollBack take back what was recorded since a certain point, and a
 * count of replays tells whether that point still fits the stacks.
 */
#include "text/store/UndoStore.h"

#include "kit/system/SuddenEnd.h"
#include "kit/ui/KitApplication.h"
#include "text/store/state/DocumentState.h"
#include "text/store/state/EditAction.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace jarv {
namespace {

/// Grows without moving its actions, of which one command can make millions.
using Group = std::deque<EditAction>;

/// A smaller group is replayed without the wait cursor, which would only flicker.
constexpr std::size_t LargestQuickGroup = 50;

bool TopChangesText(const std::deque<Group>& stack)
{
    return !stack.empty() && std::ranges::any_of(stack.back(), &EditAction::ChangesText);
}

/// Undoes the actions from the last back to `first`, which needs no memory.
void UndoFrom(Group& group, Group::iterator first, DocumentState& state) noexcept
{
    // The reverse iterator made from `first` stands just before it, so `first` is itself undone,
    // as the last one.
    for (auto action = group.rbegin(); action != std::make_reverse_iterator(first); ++action)
        action->Undo(state);
}

/// All of them, or none.
void RedoAll(Group& group, DocumentState& state)
{
    auto action = group.begin();
    try {
        for (; action != group.end(); ++action)
            action->Do(state);
    } catch (...) {
        // `action` is the one that failed and is taken to have changed nothing, so stepping back
        // comes before the first Undo.
        while (action != group.begin())
            (--action)->Undo(state);
        throw;
    }
}

/// Moves the top group of one stack to the other once the function has replayed it.
template <typename Replay>
bool MoveGroup(std::deque<Group>& from, std::deque<Group>& to, Replay replay)
{
    if (from.empty())
        return false;
    // The place on the other stack is made before the replay, because making it can fail. After
    // the replay only a swap and a pop are left, which do not throw, so text and stacks stay in
    // step.
    Group& moved = to.emplace_back();
    try {
        std::optional<WaitCursor> waitCursor;
        if (from.back().size() > LargestQuickGroup)
            waitCursor.emplace();
        replay(from.back());
    } catch (...) {
        to.pop_back();
        throw;
    }
    moved.swap(from.back());
    from.pop_back();
    return true;
}

} // namespace

struct UndoStore::Stacks {
    std::deque<Group> done;
    std::deque<Group> undone;
    bool groupOpen = false; ///< The top of `done` takes further actions.
    std::uint64_t replays = 0;
    std::size_t groupsAfterReplay = 0;
};

UndoStore::UndoStore(DocumentState& state) : state_(state), stacks_(std::make_unique<Stacks>()) {}

UndoStore::~UndoStore() = default;

void UndoStore::Do(EditAction action)
{
    const ChangeInProgress change{state_.Changing()};
    std::deque<Group>& done = stacks_->done;
    const bool newGroup = !stacks_->groupOpen;
    if (newGroup)
        done.emplace_back();
    Group& group = done.back();
    // A count and not an iterator, as adding to a deque invalidates its iterators.
    const std::size_t recorded = group.size();
    try {
        // Stored before it runs, so that a lack of memory for the record shows while the text is
        // still unchanged.
        group.emplace_back(std::move(action)).Do(state_);
    } catch (...) {
        // Removes the failed action, or nothing if storing it was what failed. A group made just
        // for it goes too, or Undo would later step through an empty one.
        group.erase(group.begin() + static_cast<std::ptrdiff_t>(recorded), group.end());
        if (newGroup)
            done.pop_back();
        throw;
    }
    stacks_->groupOpen = true;
}

void UndoStore::NextGroup() noexcept
{
    stacks_->groupOpen = false;
}

bool UndoStore::UndoChangesText() const
{
    return TopChangesText(stacks_->done);
}

bool UndoStore::RedoChangesText() const
{
    return TopChangesText(stacks_->undone);
}

bool UndoStore::Undo()
{
    const ChangeInProgress change{state_.Changing()};
    // The next Do must start a group of its own and not add to the older one that comes to the
    // top.
    NextGroup();
    const bool undone = MoveGroup(stacks_->done, stacks_->undone,
                                  [this](Group& group) { UndoFrom(group, group.begin(), state_); });
    NoteReplay();
    return undone;
}

bool UndoStore::Redo()
{
    const ChangeInProgress change{state_.Changing()};
    NextGroup();
    const bool redone =
        MoveGroup(stacks_->undone, stacks_->done, [this](Group& group) { RedoAll(group, state_); });
    NoteReplay();
    return redone;
}

void UndoStore::Flush()
{
    const ChangeInProgress change{state_.Changing()};
    // The count has to go on across a flush. Starting again from 0, it could come to equal that of
    // an old Checkpoint, and RollBack would then apply group counts from a history that is gone.
    const std::uint64_t replays = stacks_->replays;
    *stacks_ = {};
    stacks_->replays = replays;
    NoteReplay();
}

UndoStore::Checkpoint UndoStore::Mark() const
{
    const Stacks& stacks = *stacks_;
    return {stacks.done.size(), stacks.done.empty() ? 0 : stacks.done.back().size(), stacks.groupOpen,
            stacks.replays};
}

void UndoStore::RollBack(const Checkpoint& checkpoint) noexcept
{
    const ChangeInProgress change{state_.Changing()};
    Stacks& stacks = *stacks_;
    Checkpoint since = checkpoint;
    // After an undo, redo or flush the checkpoint's counts no longer fit, so only what was
    // recorded since the last replay is taken back. The groups left by that replay were closed and
    // have not grown, so the top one keeps its present size.
    if (checkpoint.replays != stacks.replays) {
        const std::size_t groups = stacks.groupsAfterReplay;
        since = {groups, groups == 0 ? 0 : stacks.done[groups - 1].size(), false, stacks.replays};
    }
    // Newest first: with 3 groups and 2 actions in the third at the checkpoint, and now 4 groups
    // and 5 actions in the third, the fourth goes whole and then the last 3 actions of the third.
    while (stacks.done.size() > since.groups) {
        UndoFrom(stacks.done.back(), stacks.done.back().begin(), state_);
        stacks.done.pop_back();
    }
    if (since.groups > 0) {
        Group& last = stacks.done.back();
        const auto first = last.begin() + static_cast<std::ptrdiff_t>(since.actions);
        UndoFrom(last, first, state_);
        last.erase(first, last.end());
    }
    stacks.groupOpen = since.groupOpen;
}

void UndoStore::TakeBackOpenGroup() noexcept
{
    if (!stacks_->groupOpen || stacks_->done.empty())
        return;
    state_.KeepMemory();
    Group& group = stacks_->done.back();
    // Unlike RollBack, this leaves the undone actions in the group, so it must not run twice for
    // the same one.
    UndoFrom(group, group.begin(), state_);
}

void UndoStore::NoteReplay()
{
    ++stacks_->replays;
    // The depth down to which RollBack may go for a checkpoint older than this replay.
    stacks_->groupsAfterReplay = stacks_->done.size();
}

} // namespace jarv
