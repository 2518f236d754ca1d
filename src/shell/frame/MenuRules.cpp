/*
 * Brings the items of a menu up to date each time it is about to open, going by the active window,
 * the options and the managers. OnInitMenuPopup gathers these in a Popup and chooses the rules by
 * the menu's name. Several rules first set the whole menu and then single items, so a later call
 * overrides an earlier one and their order matters.
 */
#include "shell/frame/MenuRules.h"

#include "editor/commands/ListCommands.h"
#include "editor/view/MdiChildWindow.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "text/files/Paths.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

using enum CommandId;

/// A menu that is about to open, and what its rules go by.
struct Popup {
    // These are references, so a Popup must not outlive the call that makes it. The kind of the
    // active window is read once, and all rules of that opening go by the same answer.
    KitMenu& menu;
    MainFrame& frame;
    Managers& managers;
    WindowKind active;

    bool HasWindow() const { return active != WindowKind::None; }
    bool HasDocument() const { return active == WindowKind::Document; }

    void Enable(std::initializer_list<CommandId> commands, bool enabled) const
    {
        for (const CommandId command : commands)
            menu.Enable(MenuId(command), enabled);
    }

    void EnableAll(bool enabled) const
    {
        for (const MenuItem& item : menu.Items())
            menu.Enable(item.id, enabled);
    }

    void Check(CommandId command, bool checked) const { menu.Check(MenuId(command), checked); }
};

void FileRules(const Popup& popup)
{
    popup.Enable({FileSave, FileSaveAs, FileSaveAll, FilePrint}, popup.HasDocument());
    // Any window can be closed, while saving and printing need a document.
    popup.Enable({FileClose}, popup.HasWindow());
}

void EditRules(const Popup& popup)
{
    // Null when no document is active, so each use below tests it first.
    const Document* document = popup.frame.Context().ActiveDocument();
    popup.EnableAll(popup.HasDocument());
    // Has to follow EnableAll: it turns copying on again for windows that hold no document, such
    // as an output window.
    popup.Enable({MarkCopyEx}, popup.HasWindow());
    popup.Enable({MarkPasteEx}, document && popup.managers.clipboard.HasText());
    popup.Enable({MarkDelete}, document && document->HasMark());
    popup.Check(LineWrapToggle, TheOptions->LineWrap);
}

void ViewRules(const Popup& popup)
{
    using enum WindowKind;
    const bool projectOpen = popup.managers.projectManager.IsOpen();
    popup.Check(ToolBarViewToggle, TheOptions->ToolBar);
    popup.Check(StatusBarViewToggle, TheOptions->StatusBar);
    popup.Enable(
        {FunctionFindAll, FunctionFindNext, FunctionFindPrevious, FileOpenInLine, FileListAssociates},
        popup.HasDocument());
    popup.Enable({FileListDisplay}, popup.HasWindow());
    // An output view that is already the active window has nothing to open, so its item is grayed.
    popup.Enable({StandardOutputView}, popup.active != StandardOutput);
    popup.Enable({ProjectOutputView}, projectOpen && popup.active != ProjectOutput);
    popup.Enable({CompilerOutputView}, popup.HasWindow() && popup.active != CompilerOutput);
    popup.Enable({CompilerOutputNext, CompilerOutputPrevious},
                 popup.HasDocument() || popup.active == CompilerOutput);
}

void MacrosRules(const Popup& popup)
{
    popup.EnableAll(popup.HasDocument());
    // A script can be run with no document open, so this undoes the graying above.
    popup.Enable({MacroExecuteScript}, true);
    popup.Enable({MacroSave, MacroPlay, MacroRepeat},
                 popup.HasDocument() && popup.managers.keyMacro.HasEvents());
}

void CompilerRules(const Popup& popup)
{
    popup.Enable({CompilerCompile}, popup.HasDocument() && !popup.managers.compilerManager.IsBusy());
}

void ProjectRules(const Popup& popup)
{
    const ProjectManager& project = popup.managers.projectManager;
    // An ampersand in a file name would otherwise be taken for the mark of a mnemonic.
    const std::string name = EscapeMnemonics(ShortName(project.CurrentProject()));
    popup.menu.SetText(MenuId(ProjectClose), project.IsOpen() ? "&Close\t'" + name + "'" : "&Close");
    popup.Enable({ProjectMake, ProjectClose}, project.IsOpen() && !project.IsBusy());
}

void WindowRules(const Popup& popup)
{
    std::vector<MenuItem> items = popup.menu.Items();
    // Cuts off the window list of the last opening, which would otherwise be added again each
    // time. With 5 items in the resource and 3 windows, the 9 items, separator included, go back
    // to 5 before the new list is added. The fixed items must therefore stay in front.
    items.resize(MenuBarResource()[static_cast<std::size_t>(MenuName::Window)].items.size());
    if (const auto windows = WindowListItems(popup.frame); !windows.empty()) {
        items.emplace_back();
        items.insert(items.end(), windows.begin(), windows.end());
    }
    for (MenuItem& item : items)
        item.enabled = popup.HasWindow();
    // The loop above changed only a copy; the menu takes it over here.
    popup.menu.SetItems(items);
}

} // namespace

void OnInitMenuPopup(MainFrame& frame, MenuName name)
{
    const Popup popup{frame.Menu(name), frame, frame.GetManagers(), WindowKindOf(frame.ActiveWindow())};
    // There is no default, so that a compiler which warns of unhandled enum values can point out a
    // new menu. Options and Tools are listed although they have no rules.
    switch (name) {
    case MenuName::File:
        return FileRules(popup);
    case MenuName::Edit:
        return EditRules(popup);
    case MenuName::View:
        return ViewRules(popup);
    case MenuName::Macros:
        return MacrosRules(popup);
    case MenuName::Compiler:
        return CompilerRules(popup);
    case MenuName::Project:
        return ProjectRules(popup);
    case MenuName::Spelling:
        return popup.EnableAll(popup.HasDocument());
    case MenuName::Window:
        return WindowRules(popup);
    case MenuName::Help:
        return popup.Enable({HelpQuickHelp}, popup.HasDocument());
    case MenuName::Options:
    case MenuName::Tools:
        return;
    }
}

} // namespace jarv
