/*
 * Drives a real main frame for tests and reads back what it shows. Almost everything goes through
 * Frame, which starts the editor on first use, so a test need not call Start. Actions such as Run
 * and Open let the user object settle before they return, so that the queries after them see the
 * finished result. The frame is owned here and is dropped when Exit succeeds or Start makes a new
 * one.
 */
#include "support/Editor.h"

#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/view/DocumentWindow.h"
#include "kit/qt/Menu.h"
#include "kit/system/LocalSocket.h"
#include "shell/desktop/DdeServer.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/MenuRules.h"
#include "text/store/Document.h"

#include <stdexcept>

namespace jarv::test {
namespace {

std::string Describe(const MenuItem& item)
{
    if (item.id == 0)
        return "-";
    std::string text = item.checked ? "*" : "";
    // An ampersand is skipped and the character after it is taken as it is: "&Save" gives "Save",
    // and "R&&D" gives "R&D".
    for (std::size_t i = 0; i < item.text.size(); ++i)
        text += item.text[item.text[i] == '&' ? ++i : i];
    // The closing parenthesis goes in before the tab, or at the end if there is none:
    // "Save\tCtrl+S" becomes "(Save)\tCtrl+S". It is inserted first, because the opening one would
    // shift the position just found.
    if (!item.enabled)
        text.insert(std::min(text.find('\t'), text.size()), ")").insert(0, "(");
    return text;
}

} // namespace

Editor::Editor() = default;

Editor::~Editor() = default;

void Editor::Start(const std::vector<std::string>& arguments)
{
    // The assignment alone would build the new frame while the old one still lives. The old one
    // has to go before the service name is claimed again.
    frame_.reset();
    frame_ =
        std::make_unique<MainFrame>(sandbox.ProgramPath("Jarv"), arguments, LocalServer::Claim(ServiceName));
    user.Settle();
}

void Editor::Exit()
{
    Run(CommandId::FileExit);
    // The user may have declined to exit, for example when asked about unsaved changes. The frame
    // is then still visible and is kept.
    if (HasExited())
        frame_.reset();
}

void Editor::Restart()
{
    Exit();
    Start();
}

bool Editor::HasExited() const
{
    return !frame_ || !frame_->IsVisible();
}

EditorFrame& Editor::Frame()
{
    // Only a missing frame is replaced. One that is merely hidden, which HasExited counts as
    // exited, is still returned.
    if (!frame_)
        Start();
    return *frame_;
}

CommandContext& Editor::Context()
{
    return Frame().Context();
}

EditorPane& Editor::Pane()
{
    if (!Context().ActivePane())
        throw std::logic_error("no document is active");
    return *Context().ActivePane();
}

Document& Editor::Doc()
{
    return Pane().GetDocument();
}

std::string Editor::Open(std::string_view name, std::string_view content)
{
    const std::string path = sandbox.Write(name, content);
    Frame().OpenDocument(path);
    user.Settle();
    return path;
}

bool Editor::Run(CommandId id)
{
    const bool done = Context().ExecuteCommand(id);
    user.Settle();
    return done;
}

std::vector<std::string> Editor::MenuItems(MenuName menu)
{
    OnInitMenuPopup(static_cast<MainFrame&>(Frame()), menu);
    const KitMenu& popup = Frame().Menu(menu);
    const QMenu& shown = popup.Native().menu;
    std::vector<std::string> items;
    // The index counts along with the items, those left out included, so the native menu must hold
    // one action for each item in the same order.
    for (int index = 0; const MenuItem& item : popup.Items()) {
        // The menu may leave out what takes no room, such as a separator at its end.
        if (!shown.actionGeometry(shown.actions().at(index++)).isEmpty())
            items.push_back(Describe(item));
    }
    return items;
}

std::string Editor::DocumentText()
{
    std::string text;
    for (LineNumber line; line < Doc().LineCount(); ++line)
        (text += Doc().LineAt(line).Text()) += '\n';
    return text;
}

std::string Editor::StatusLine()
{
    return Frame().GetStatusPanel().Message();
}

std::vector<std::string> Editor::WindowTitles()
{
    std::vector<std::string> titles;
    for (const MdiChildWindow* window : Frame().ChildWindows())
        titles.push_back(window->Title());
    return titles;
}

std::string Editor::ActiveTitle()
{
    const MdiChildWindow* window = Frame().ActiveWindow();
    return window ? window->Title() : "";
}

} // namespace jarv::test
