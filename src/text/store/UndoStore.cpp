#include "text/store/UndoStore.h"

#include "kit/ui/KitApplication.h"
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

/// Moves the top group of one stack to the other, and lets the function replay it.
template <typename Replay>
bool MoveGroup(std::deque<Group>& from, std::deque<Group>& to, Replay replay)
{
    if (from.empty())
        return false;
    Group& group = to.emplace_back(std::move(from.back()));
    from.pop_back();

    std::optional<WaitCursor> waitCursor;
    if (group.size() > LargestQuickGroup)
        waitCursor.emplace();
    replay(group);
    return true;
}

} // namespace

struct UndoStore::Stacks {
    std::deque<Group> done;
    std::deque<Group> undone;
    bool groupOpen = false; ///< The top of `done` takes further actions.
};

UndoStore::UndoStore(DocumentState& state) : state_(state), stacks_(std::make_unique<Stacks>()) {}

UndoStore::~UndoStore() = default;

void UndoStore::Do(EditAction action)
{
    if (!stacks_->groupOpen)
        stacks_->done.emplace_back();
    stacks_->groupOpen = true;
    stacks_->done.back().emplace_back(std::move(action)).Do(state_);
}

void UndoStore::NextGroup()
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
    NextGroup();
    return MoveGroup(stacks_->done, stacks_->undone, [this](Group& group) {
        std::for_each(group.rbegin(), group.rend(), [this](EditAction& action) { action.Undo(state_); });
    });
}

bool UndoStore::Redo()
{
    NextGroup();
    return MoveGroup(stacks_->undone, stacks_->done, [this](Group& group) {
        for (EditAction& action : group)
            action.Do(state_);
    });
}

void UndoStore::Flush()
{
    *stacks_ = {};
}

} // namespace jarv
