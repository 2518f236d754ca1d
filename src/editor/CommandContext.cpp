/*
 * Runs editor commands against the active pane and keeps the state they share: the current window,
 * the key map, the recorder and the command counter. ExecuteCommand looks up the handler, records
 * the command and runs it inside RunWork, which puts the documents back if memory runs out.
 * Commands may nest, through scripts or macros, and workDepth_ tells the outermost run from those
 * inside it. Handlers reach their document through ActiveDocument, or through DocumentForEdit when
 * they mean to change it.
 */
#include "editor/CommandContext.h"

#include "editor/CommandTable.h"
#include "editor/DocumentCheckpoints.h"
#include "editor/EditorFrame.h"
#include "editor/Recorder.h"
#include "editor/commands/FileCommands.h"
#include "editor/keys/KeyBindingMap.h"
#include "editor/view/DocumentWindow.h"
#include "kit/system/MemoryReserve.h"
#include "resources/Menus.h"
#include "text/services/Options.h"
#include "text/services/OutOfMemory.h"
#include "text/services/ScopedValue.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <new>
#include <optional>

namespace jarv {
CommandContext::CommandContext(EditorFrame& frame, const CommandTable& commands)
    : frame_(frame), commands_(commands)
{
    // Loading the key map also updates the menu hints, so the frame's menus are already used here.
    // From this point keymap_ is set, and ExecuteCommand relies on that.
    LoadKeymap(TheOptions->Keymap);
}

CommandContext::~CommandContext() = default;

void CommandContext::SetActivePane(EditorPane* pane)
{
    activePane_ = pane;
    // A pane and another window exclude each other: each setter clears the other pointer.
    otherWindow_ = nullptr;
    ++commandCounter_;
}

void CommandContext::SetOtherWindow(MdiChildWindow* window)
{
    activePane_ = nullptr;
    otherWindow_ = window;
}

Document* CommandContext::ActiveDocument() const
{
    return activePane_ ? &activePane_->GetDocument() : nullptr;
}

Document* CommandContext::DocumentForEdit() const
{
    // Null has two causes: no active document, which passes silently, or a read-only one, which is
    // reported to the user.
    Document* document = ActiveDocument();
    if (document && document->IsReadOnly()) {
        Refuse(Text::ReadOnlyDocument);
        return nullptr;
    }
    return document;
}

std::string CommandContext::CurrentFileName() const
{
    if (const Document* document = ActiveDocument())
        return document->File().Name();
    return otherWindow_ ? otherWindow_->SelectedFileName() : "";
}

std::string CommandContext::CopyMarkedText() const
{
    Document* document = ActiveDocument();
    return document ? MarkedOrWordText(*document).value_or("") : "";
}

bool CommandContext::ActivateWindowOfKind(WindowKind kind)
{
    for (MdiChildWindow* window : frame_.ChildWindows()) {
        if (window->Kind() == kind) {
            window->Show(TheOptions->DisplayMode);
            return true;
        }
    }
    return false;
}

bool CommandContext::SaveCurrentDocument()
{
    // A document from DocumentForEdit implies an active pane, so the pointer can be followed
    // without a test.
    return DocumentForEdit() && frame_.SaveDocumentAndReport(activePane_->Window());
}

bool CommandContext::InsertFileAtCursor(const std::string& path, bool returnToLine)
{
    Document* document = DocumentForEdit();
    if (!document)
        return false;
    const bool inserted = document->File().InsertFile(path, document->CurrentLineNumber(), returnToLine);
    ReportWrite(inserted, path);
    return inserted;
}

bool CommandContext::ExecuteCommand(CommandId id)
{
    // Used up before the command runs, so that nothing that it types or plays meets the prefix.
    keymap_->ClearPrefix();
    if (id != CommandId::MarkCUAStart && id != CommandId::MarkCUAEnd)
        ++commandCounter_;

    bool done = false;
    if (const CommandHandler* handler = commands_.Find(id)) {
        // Recording comes before the run, so a command is recorded even if its handler then
        // returns false. A command without a handler is not recorded.
        if (recorder_)
            recorder_->RecordCommand(id);
        // Set anew for each command and read after the handler. A nested command sets it again,
        // and the handler may have changed the active pane, hence the test of both.
        refresh_ = true;
        done = RunWork([&] { return (*handler)(*this); });
        if (refresh_ && activePane_)
            activePane_->Refresh();
    }
    return done;
}

bool CommandContext::RunWork(const std::function<bool()>& work)
{
    const Document::Work underWay;
    const bool outermost = workDepth_ == 0;
    // Where they stood is itself kept in memory, which may be short already.
    std::optional<DocumentCheckpoints> before;
    // Taking the checkpoints lies inside the try because it can itself run out of memory; before
    // is then empty and there is nothing to roll back.
    try {
        before.emplace(frame_);
        const ScopedValue level{workDepth_, workDepth_ + 1};
        // What a script or a macro runs after the reserve went would leave no room to say that memory ran
        // out.
        if (!outermost && MemoryReserve::IsGivenBack())
            throw std::bad_alloc();
        return work();
    } catch (const std::bad_alloc&) {
        if (before)
            before->RollBack();
        // An inner run undoes its own changes and passes the exception on; the outer run goes back
        // to its earlier checkpoints, and only the outermost reports the failure.
        if (!outermost)
            throw;
    }
    // The box is to be seen over the documents as they are again.
    if (activePane_)
        activePane_->Refresh();
    ReportOutOfMemory();
    // The shortage has been dealt with and reported, so the abandoned work counts as done.
    return true;
}

bool CommandContext::ExecuteCommandByName(std::string_view name)
{
    const CommandId id = CommandTableIdByName(name);
    if (id == CommandId::None || id == CommandId::MacroExecuteScript)
        return false;
    // The handler's result is dropped: true means that the name was accepted, not that the command
    // succeeded.
    ExecuteCommand(id);
    return true;
}

bool CommandContext::RunHandler(CommandId id)
{
    // Calls the handler alone, without the recording, counting, rollback and refresh of
    // ExecuteCommand.
    const CommandHandler* handler = commands_.Find(id);
    return handler && (*handler)(*this);
}

bool CommandContext::IsPlayingMacro() const
{
    return recorder_ && recorder_->IsPlaying();
}

bool CommandContext::LoadKeymap(std::string_view name)
{
    auto loaded = KeyBindingMap::FromName(name);
    if (!loaded) {
        // An unknown name is replaced in the options too, so the next load from them asks for the
        // default map.
        TheOptions->Keymap = DefaultKeymapName;
        Report(Text::UsingDefaultKeymap);
    }
    keymap_ = std::make_unique<KeyBindingMap>(loaded ? std::move(*loaded) : KeyBindingMap::Default());
    // The setting is made on the Document class, not on one document, so it follows the map just
    // loaded.
    Document::SetKeyPressRemovesMark(keymap_->Flags().keyPressRemovesMark);
    UpdateMenuHints();
    // Moving the map out leaves loaded engaged, so this still tells whether the name was found.
    return loaded.has_value();
}

void CommandContext::UpdateMenuHints()
{
    for (const MenuResource& menu : MenuBarResource())
        keymap_->UpdateMenuHints(frame_.Menu(menu.name));
}

} // namespace jarv
