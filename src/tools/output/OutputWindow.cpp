/*
 * Shows output as a list of lines and follows the selected one to a file and line. Lines come in
 * one by one or from a file, below a banner, until the list is full. Selecting, double clicking
 * and keys arrive through callbacks set in the constructor, two of which end in virtual methods
 * that a derived window can replace. Names are read by a parser that is rebuilt for the line in
 * question from the starting directory and the lines above it.
 */
#include "tools/output/OutputWindow.h"

#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/FileLocator.h"
#include "editor/view/DocumentWindow.h"
#include "text/files/LineReader.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/store/Clipboard.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

// Must equal the number of lines that StartAfresh writes, since it also serves as the index of the
// first line below them.
constexpr int BannerLines = 4;

// Cuts at the last CR, then the last LF, then once more at a CR, so "abc\r\r\n" becomes "abc".
// Where rfind finds nothing it gives npos, and substr keeps the whole text.
std::string_view CutAtLineEnd(std::string_view text)
{
    for (const char end : {'\r', '\n', '\r'})
        text = text.substr(0, text.rfind(end));
    return text;
}

} // namespace

OutputWindow::OutputWindow(EditorFrame& frame, std::string_view title, WindowKind kind)
    : MdiChildWindow(frame, title, kind)
{
    SetContent(list_);
    OutputWindow::ApplyFont();
    // The callbacks call virtual methods when they run, not now, so they reach the overrides of a
    // derived window.
    list_.OnSelect([this] { OnSelect(); });
    list_.OnDoubleClick([this] { GotoLine(); });
    list_.OnKey([this](const KeyEvent& event) { return OnKey(event); });
}

void OutputWindow::StartAfresh()
{
    const std::string rule(99, '-');
    list_.Clear();
    AddLines({rule, "     Jarv for Windows Programmers Editor", "     " + std::string(MakerNotice), rule});
}

bool OutputWindow::AddLine(std::string_view text)
{
    const int count = list_.Count();
    if (count <= MaxLines)
        list_.Add(count < MaxLines ? CutAtLineEnd(text) : LoadMessage(Text::ListBoxFull));
    return count < MaxLines;
}

void OutputWindow::AddLines(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        AddLine(line);
}

bool OutputWindow::AddFile(const std::string& path, const std::string& directory)
{
    // SelectedFileName falls back on this path when the selected line names no file. For the
    // standard output that fallback is empty.
    resultFile_ = Kind() == WindowKind::StandardOutput ? "" : path;
    directory_ = directory;

    LineReader reader(path);
    if (!reader.IsOpen()) {
        AddLines({LoadFormattedMessage(Text::ErrorFileOpenFailed, path), ""});
        return false;
    }
    // A full list ends the reading early but is still a success for the caller.
    while (const auto line = reader.ReadLine(MaxLineLength)) {
        if (!AddLine(*line))
            break;
    }
    return true;
}

void OutputWindow::ShowAndFocus()
{
    Show(TheOptions->DisplayMode);
    Activate();
    EnsureSelection();
}

void OutputWindow::AttachDocument(DocumentWindow& window)
{
    attached_ = &window;
    StartAfresh();
}

void OutputWindow::DetachDocument(DocumentWindow& window)
{
    // Another document's closing must not wipe output that is about the attached one.
    if (attached_ != &window)
        return;
    attached_ = nullptr;
    StartAfresh();
}

void OutputWindow::ApplyFont()
{
    list_.SetFont(TheOptions->DisplayFont());
}

std::string OutputWindow::SelectedFileName()
{
    ErrorLineParser parser = ParserForSelectedLine();
    const auto name = parser.FindFileName(SelectedLine());
    if (!name)
        return resultFile_;
    // Of a folder that a make went into, the name alone would lead nowhere.
    return SamePath(parser.Folder(), directory_) ? *name : JoinPath(parser.Folder(), *name);
}

void OutputWindow::CopyToClipboard()
{
    std::string text;
    // The banner is copied too. The last line also gets its line end, as the text is put as whole
    // lines.
    for (const std::string& line : Lines())
        text += line + "\r\n";
    Frame().GetClipboard().PutText(text, MarkKind::Lines);
}

void OutputWindow::OnMdiActivate(bool active)
{
    MdiChildWindow::OnMdiActivate(active);
    if (!active)
        return;
    // Must come before EnsureSelection, because ShowSelectedIndex reports just for the window that
    // the context holds as its other window.
    Frame().Context().SetOtherWindow(this);
    EnsureSelection();
}

void OutputWindow::OnClosedByFrame()
{
    if (attached_)
        attached_->Activate();
}

void OutputWindow::OnSelect()
{
    ShowSelectedIndex();
    ShowSelectedLine();
}

// A file named in the line goes first. If there is none, or it does not open, the line number is
// taken to be about the attached document; 0 means that no number was found.
bool OutputWindow::GotoLine()
{
    ErrorLineParser parser = ParserForSelectedLine();
    const std::string line = SelectedLine();
    const int lineNumber = parser.FindLineNumber(line);
    if (const auto name = parser.FindFileName(line);
        name && OpenFileAtLine(*name, lineNumber, parser.Folder()))
        return true;
    if (!attached_ || lineNumber == 0)
        return Refuse(NoFileInLineText);
    MoveAttachedTo(lineNumber);
    attached_->BringForward();
    return true;
}

void OutputWindow::EnsureSelection()
{
    // Skips the banner: with 5 lines, index 4 is the first line of output. A list with nothing but
    // the banner stays unselected.
    if (!list_.Selection() && list_.Count() > BannerLines)
        list_.Select(BannerLines);
    ShowSelectedIndex();
}

void OutputWindow::ShowSelectedIndex()
{
    if (Frame().Context().OtherWindow() == this)
        Frame().GetStatusPanel().ShowLine(list_.Selection().value_or(-1));
}

void OutputWindow::ShowSelectedLine()
{
    if (const std::string line = SelectedLine(); !line.empty())
        ReportKept(line);
}

std::string OutputWindow::SelectedLine() const
{
    const auto index = list_.Selection();
    return index ? list_.ItemText(*index) : "";
}

// Follows the lines from 0 up to, but not including, the index: for index 3 these are 0, 1 and 2.
// The work is repeated on every call, so no folder state has to be kept in step with the
// selection.
ErrorLineParser OutputWindow::ParserAt(int index) const
{
    FolderTrail folders(directory_);
    for (int above = 0; above < index; ++above)
        folders.Follow(list_.ItemText(above));
    return ErrorLineParser(std::move(folders));
}

ErrorLineParser OutputWindow::ParserForSelectedLine() const
{
    return ParserAt(list_.Selection().value_or(0));
}

bool OutputWindow::OpenFileAtLine(std::string_view name, int lineNumber, std::string_view folder)
{
    return LocateAndOpenFile(Frame(), name, folder, lineNumber);
}

void OutputWindow::MoveAttachedTo(int lineNumber)
{
    attached_->GetDocument().GotoPosition(LineNumber{lineNumber - 1}, Column{0});
    attached_->Pane().Refresh();
}

bool OutputWindow::OnKey(const KeyEvent& event)
{
    if (!event.down)
        return false;
    switch (event.key) {
    case Key::Return:
        if (GotoLine())
            ShowSelectedLine();
        // Return counts as handled even when the line leads nowhere, since GotoLine has refused by
        // then.
        return true;
    case Key::Home:
    case Key::End:
        list_.ScrollSideways(event.key == Key::End);
        return true;
    default:
        return false;
    }
}

} // namespace jarv
