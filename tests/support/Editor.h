#pragma once

#include "resources/CommandId.h"
#include "support/Sandbox.h"
#include "support/User.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {
class CommandContext;
class Document;
class EditorFrame;
class EditorPane;
class MainFrame;
enum class MenuName;
} // namespace jarv

namespace jarv::test {

/// The real main frame, running offscreen on a copy of the program folder.
class Editor {
public:
    Editor();
    ~Editor();

    /// Starts the editor with these arguments. Everything below starts it without any, if need be.
    void Start(const std::vector<std::string>& arguments = {});
    /// Exits as the user does. Unsaved changes are asked about.
    void Exit();
    void Restart();
    bool HasExited() const;

    EditorFrame& Frame();
    CommandContext& Context();
    /// Of the active document window, which there must be.
    EditorPane& Pane();
    Document& Doc();

    /// Writes a file and opens it. Gives its complete path.
    std::string Open(std::string_view name, std::string_view content);

    /// Runs a command as a key would.
    bool Run(CommandId id);
    /// Opens a menu and gives the items that it shows, without mnemonics: "-" a separator, "(Save)" grayed,
    /// "*Toolbar" checked. A key hint follows after a tab.
    std::vector<std::string> MenuItems(MenuName menu);

    /// The active document, each line ended by '\n'.
    std::string DocumentText();
    std::string StatusLine();
    /// Of all MDI children, in the order of their creation.
    std::vector<std::string> WindowTitles();
    std::string ActiveTitle();

    Sandbox sandbox;
    User user;

private:
    std::unique_ptr<MainFrame> frame_;
};

} // namespace jarv::test
