/*
 * Turns key events into commands. Each event first updates the Shift state, which may end a
 * running CUA mark, and only key presses go on to the keymap. False leaves the key to the caller;
 * true means that it is used up, whatever the command itself returned.
 */
#include "editor/CommandContext.h"
#include "editor/keys/KeyBindingMap.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

/// The keys that a list needs for itself, and that end the wait for a quoted character.
bool IsNavigationKey(Key key)
{
    return (key >= Key::PageUp && key <= Key::Down) || key == Key::Return;
}

bool MovesCursor(CommandId id)
{
    using enum CommandId;
    return (id >= MovePageUp && id <= MoveLineRightEdge) || id == FunctionFindNext ||
           id == FunctionFindPrevious || id == MoveLineLeftEx || id == MoveLineRightEx ||
           id == MoveWordNextEx || id == MoveWordPreviousEx;
}

bool CountsItsPresses(CommandId id)
{
    return id == CommandId::MoveDocumentEndEx || id == CommandId::MoveDocumentStartEx;
}

} // namespace

bool CommandContext::FilterKey(const KeyEvent& event)
{
    TrackShiftKey(event);
    return event.down && TranslateKeyDown(event);
}

/// Goes by the modifiers of every key, because Shift may go down or up while another window has the keyboard.
void CommandContext::TrackShiftKey(const KeyEvent& event)
{
    const bool shiftDown = event.key == Key::Shift ? event.down : Has(event.modifiers, Modifiers::Shift);
    shiftHeld_ = shiftDown && activePane_ && keymap_->Flags().allowCuaMarking;
    if (cuaMarking_ && !shiftHeld_) {
        cuaMarking_ = false;
        ExecuteCommand(CommandId::MarkCUAEnd);
    }
}

bool CommandContext::TranslateKeyDown(const KeyEvent& event)
{
    if (quoteNextKey_) {
        // Other keys leave the flag set, so that pressing Shift on the way to a capital does not
        // use it up.
        quoteNextKey_ = !IsNavigationKey(event.key);
        return false;
    }
    if (otherWindow_ && IsNavigationKey(event.key))
        return false;

    const KeyStroke stroke{event.key, event.modifiers};
    // The repeat of a held prefix key is swallowed, or the keymap would take it for the next key
    // of the sequence.
    if (event.repeat && keymap_->IsPrefixKey(stroke))
        return true;

    // Read before TranslateKey, which may change the pending state.
    const bool afterPrefix = keymap_->IsPrefixPending();
    const CommandId id = keymap_->TranslateKey(stroke);
    if (id == CommandId::None || id == CommandId::PrefixPending)
        return id == CommandId::PrefixPending;

    if (CheckCuaMarking(id))
        ExecuteCommand(CommandId::MarkCUAStart);
    if (!event.repeat || !(afterPrefix || CountsItsPresses(id)))
        ExecuteCommand(id);
    return true;
}

bool CommandContext::CheckCuaMarking(CommandId id)
{
    if (cuaMarking_ || !MovesCursor(id))
        return false;
    // With Shift held, the first cursor movement starts a mark; without it, the movement drops an
    // existing CUA mark.
    cuaMarking_ = shiftHeld_;
    if (Document* document = ActiveDocument(); !cuaMarking_ && document && document->HasCuaMark())
        document->ClearMark();
    return cuaMarking_;
}

} // namespace jarv
