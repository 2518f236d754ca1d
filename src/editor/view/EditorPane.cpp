/*
 * Shows one document in a scrolling pane and links it with the frame's command context, status
 * panel, colour table and templates. Loading fills the document, selects the profile for its name
 * and ends in Refresh. A typed character goes to the command context and ends there too: Refresh
 * updates the scroll extent, follows the cursor, closes the undo group and invalidates the changed
 * rows. Mouse events are passed to a PaneMouse, and painting to a LinePainter made for each
 * repaint. The line, column and state fields of the status panel are written only while this pane
 * is the active one.
 */
#include "editor/view/EditorPane.h"

#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "editor/view/LinePainter.h"
#include "editor/view/PaneMouse.h"
#include "language/spelling/SpellDictionary.h"
#include "language/syntax/ColourTable.h"
#include "language/syntax/ExtensionProfile.h"
#include "language/templates/TemplateManager.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {

namespace {

constexpr int MarginWidth = 3;
constexpr int InsertCaretWidth = 2;

} // namespace

EditorPane::EditorPane(DocumentWindow& window)
    : KitPane(window, Style::TextView),
      window_(window),
      profile_(Frame().GetColourTable().ProfileForExtension({})),
      document_(std::make_unique<Document>()),
      wordList_(std::make_unique<SpellDictionary>()),
      mouse_(std::make_unique<PaneMouse>(*this))
{
    SetFont();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
EditorPane::~EditorPane() = default;

EditorFrame& EditorPane::Frame() const
{
    return window_.Frame();
}

CommandContext& EditorPane::Context() const
{
    return Frame().Context();
}

bool EditorPane::IsActive() const
{
    return Context().ActivePane() == this;
}

void EditorPane::LoadUntitled()
{
    document_->File().SetName(std::string{UntitledName});
    document_->File().InitEmpty();
    ShowLoadedText();
}

bool EditorPane::LoadFile(const std::string& name)
{
    // Load takes no name and relies on the one set here. The result is shown even when loading
    // fails, so that the text and the profile match the new name.
    document_->File().SetName(name);
    const bool loaded = document_->File().Load();
    ShowLoadedText();
    if (document_->File().NulsReplaced())
        Report(Text::NulsReplaced, ReportKind::HeldError);
    return loaded;
}

bool EditorPane::ReloadFile()
{
    DocumentFile& file = document_->File();
    if (!file.Reload()) {
        Report(Text::FileOpenFailed, ReportKind::HeldError, file.Name());
        return false;
    }
    ShowLoadedText();
    Report(Text::Reloaded, ReportKind::Information, file.Name());
    return true;
}

void EditorPane::ShowLoadedText()
{
    SelectProfile();
    Refresh();
}

void EditorPane::SelectProfile()
{
    profile_ = Frame().GetColourTable().ProfileForExtension(FileExtension(document_->File().Name()));
    const ExtensionSettings& settings = profile_->Settings();
    document_->SetQuoteChars(settings.WordBreaks(), settings.quote, '\\');
    document_->SetCommentDelimiters(settings.commentStart, settings.commentEnd);
    Invalidate();
    // The template manager belongs to the frame and serves all panes, so a pane in the background
    // must not switch it. Activate makes the selection for such a pane later.
    if (IsActive())
        SelectTemplates();
}

void EditorPane::SelectTemplates()
{
    Frame().GetTemplateManager().SelectForExtension(FileExtension(document_->File().Name()));
}

void EditorPane::Activate()
{
    Context().SetActivePane(this);
    SelectTemplates();
    ShowDocumentState();
    PlaceCaret();
}

void EditorPane::ShowDocumentState()
{
    if (!IsActive())
        return;
    if (document_->IsReadOnly())
        Frame().GetStatusPanel().ShowReadOnly(true);
    else
        Frame().GetStatusPanel().ShowChanged(document_->IsModified());
}

void EditorPane::SetFont()
{
    const FontMetrics metrics = TheOptions->DisplayFont().Metrics();
    const int leading = TheOptions->UseExternLead ? metrics.externalLeading : 0;
    geometry_.SetCellSize({metrics.characterWidth, metrics.height + leading},
                          TheOptions->HasMargin ? MarginWidth : 0);
    PlaceCaret();
    Invalidate();
}

void EditorPane::PlaceCaret()
{
    const Position cursor = document_->CursorPosition();
    const Size cell = geometry_.Unit();
    // Insert mode gives a narrow bar, the other mode a block that covers the whole cell.
    SetCaret(Rect::At(geometry_.CellToClient(cursor),
                      {TheOptions->InsertMode ? InsertCaretWidth : cell.width, cell.height}));
    if (IsActive())
        Frame().GetStatusPanel().ShowLineColumn(cursor);
}

void EditorPane::Refresh()
{
    // The extent comes first because scrolling is limited by the ranges that it sets: with the old
    // ones, a line just added at the end could be out of reach.
    UpdateExtent();
    geometry_.ScrollIntoView(document_->CursorPosition());
    document_->GetUndoStore().NextGroup();
    InvalidateChangedLines();
}

void EditorPane::UpdateExtent()
{
    // Tabs make a line wider than it is long, and its end must still be within reach.
    if (!document_->CurrentLine().IsOutsideLine())
        widestColumn_ = std::max(widestColumn_, document_->CursorColumn().Value());
    // widestColumn_ only grows, so the range does not shrink when the cursor moves back. Once the
    // cursor has been at column 120, a longest line of 80 still gives an extent of 120.
    geometry_.SetExtent(std::max(document_->LongestLine(), widestColumn_), document_->LineCount());
}

void EditorPane::InvalidateChangedLines()
{
    if (const std::optional<LineRange> changed = document_->TakeLinesToRedraw()) {
        const LineNumber first = std::max(changed->first, geometry_.FirstLine());
        const LineNumber last = std::min(changed->last, geometry_.LastLine() + 1);
        if (first <= last) {
            Rect rows = geometry_.RowBounds(first);
            rows.bottom = geometry_.RowBounds(last).bottom;
            Invalidate(rows);
        }
    }
    PlaceCaret();
}

void EditorPane::OnPaint(KitCanvas& canvas)
{
    // From now on OnSize no longer centres the current line, so resizing a window that the user
    // has seen does not move the text to another place.
    painted_ = true;
    LinePainter{canvas, geometry_, *document_, *profile_, Frame().GetColourTable()}.Paint();
}

void EditorPane::OnSize(Size)
{
    geometry_.Recompute();
    // A document may be opened at a line before its window has its final size.
    if (!painted_)
        geometry_.CentreLine(document_->CurrentLineNumber());
    PlaceCaret();
    Invalidate();
}

void EditorPane::OnFocus(bool gained, FocusCause cause)
{
    if (!gained)
        return;
    // A click, which may also be what brings the window back, puts the cursor where it points in the view
    // that the user sees.
    if (cause == FocusCause::Other)
        geometry_.ScrollIntoView(document_->CursorPosition());
    PlaceCaret();
}

void EditorPane::OnScroll(Axis axis, ScrollCode code, int thumb)
{
    const Point before = geometry_.ScrollPosition();
    if (!geometry_.Scroll(axis, code, thumb))
        return;
    const Point after = geometry_.ScrollPosition();
    KeepCursorVisible(after.x - before.x, after.y - before.y);
    InvalidateChangedLines();
}

/// A cursor that the view has left behind follows by as much, and so keeps its place on the screen.
void EditorPane::KeepCursorVisible(int columns, int lines)
{
    const auto [column, line] = document_->CursorPosition();
    if (lines != 0 && !geometry_.IsVisible(line) && line != document_->VirtualLine())
        document_->GotoLine(std::clamp(line + lines, geometry_.FirstLine(), geometry_.LastLine()));
    if (columns != 0 && !geometry_.IsVisible(column)) {
        document_->CurrentLine().SetCursorColumn(
            std::clamp(column + columns, geometry_.FirstColumn(), geometry_.LastColumn()));
    }
    // Runs whether or not the cursor has moved, so changes made before and after a scroll fall
    // into separate undo groups.
    document_->GetUndoStore().NextGroup();
}

void EditorPane::OnButtonDown(const MouseEvent& event)
{
    // A press in an inactive pane is dropped. Release and movement need no such test, because
    // PaneMouse ignores both while it is idle.
    if (IsActive())
        mouse_->ButtonDown(event);
}

void EditorPane::OnButtonUp(const MouseEvent& event)
{
    mouse_->ButtonUp(event);
}

void EditorPane::OnMouseMove(const MouseEvent& event)
{
    mouse_->Move(event);
}

void EditorPane::OnChar(char character, Modifiers modifiers)
{
    Context().TypeCharacter(character, modifiers);
    Refresh();
}

} // namespace jarv
