#include "editor/commands/UndoCommands.h"

#include "editor/commands/Handlers.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

// In a read-only document, only moves of the cursor and the mark can be undone and redone.

bool Undo(Document& document)
{
    if (document.IsReadOnly() && document.GetUndoStore().UndoChangesText())
        return Refuse(Text::ReadOnlyDocument);
    if (!document.GetUndoStore().Undo())
        Refuse("Nothing to undo!");
    return true;
}

bool Redo(Document& document)
{
    if (document.IsReadOnly() && document.GetUndoStore().RedoChangesText())
        return Refuse(Text::ReadOnlyDocument);
    if (!document.GetUndoStore().Redo())
        Refuse("Nothing to redo!");
    return true;
}

void UndoFlush(Document& document)
{
    document.GetUndoStore().Flush();
    Report(Text::UndoFlushed);
}

} // namespace

void BindUndoCommands(CommandTable& table)
{
    table.Bind(CommandId::Undo, OnDocument(Undo));
    table.Bind(CommandId::Redo, OnDocument(Redo));
    table.Bind(CommandId::UndoFlush, OnDocument(UndoFlush));
}

} // namespace jarv
