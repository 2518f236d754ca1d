#pragma once

#include "kit/ui/Keyboard.h"
#include "kit/ui/KitWindow.h"
#include "resources/CommandId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace jarv {

class CommandTable;
class Document;
class EditorFrame;
class EditorPane;
class KeyBindingMap;
class MdiChildWindow;
class Recorder;
enum class WindowKind;

/// What every key, command, macro and script works through: the active pane or output window, the keymap,
/// and the dispatcher.
class CommandContext {
public:
    /// Starts with the keymap that the options name.
    CommandContext(EditorFrame& frame, const CommandTable& commands);
    ~CommandContext();

    EditorFrame& Frame() const { return frame_; }

    // The target. At most one of the pane and the other window is set; a window that is gone reads as null.

    EditorPane* ActivePane() const { return activePane_; }
    MdiChildWindow* OtherWindow() const { return otherWindow_; }
    void SetActivePane(EditorPane* pane);
    void SetOtherWindow(MdiChildWindow* window);

    /// The document of the active pane.
    Document* ActiveDocument() const;
    /// The guard of everything that edits: null without a document, and, after saying why, for a read-only
    /// one.
    Document* DocumentForEdit() const;

    /// The document's complete path, or the file named in the selected line of an output window.
    std::string CurrentFileName() const;
    /// The text of a mark within one line, else the word at the cursor.
    std::string CopyMarkedText() const;

    /// Brings the first window of that kind forward.
    bool ActivateWindowOfKind(WindowKind kind);
    bool SaveCurrentDocument();
    bool InsertFileAtCursor(const std::string& path, bool returnToLine);

    // Dispatch.

    /// Records the command, runs its handler and refreshes the active pane.
    bool ExecuteCommand(CommandId id);
    /// For scripts: false when there is no such command, or it is one that they may not run.
    bool ExecuteCommandByName(std::string_view name);
    /// Runs only the handler: for one command that is part of another.
    bool RunHandler(CommandId id);
    /// Runs what a command, a key or a dialog's button does to the documents. When memory runs out on the
    /// way, every document goes back to where it stood before, and the outermost work says so and counts as
    /// done.
    bool RunWork(const std::function<bool()>& work);
    /// Keeps the dispatcher from refreshing the active pane after the running command.
    void SuppressRefresh() { refresh_ = false; }

    /// Rises with each command and typed character, so that a command can tell that it follows itself.
    std::uint64_t CommandCounter() const { return commandCounter_; }

    void SetRecorder(Recorder* recorder) { recorder_ = recorder; }
    bool IsPlayingMacro() const;

    // Keys.

    KeyBindingMap& Keymap() const { return *keymap_; }
    /// Falls back on the default keymap, and gives false, when that one cannot be loaded.
    bool LoadKeymap(std::string_view name);
    /// Writes the keys of the keymap into the menus again.
    void UpdateMenuHints();

    /// Gets every key first and runs the command bound to it; true when the key is used up.
    bool FilterKey(const KeyEvent& event);
    /// A character from a key that is not bound. The caller refreshes the pane.
    bool TypeCharacter(char character, Modifiers modifiers);
    /// The next key is taken as the character it types, whatever it is bound to.
    void QuoteNextKey() { quoteNextKey_ = true; }

private:
    bool TypeIntoDocument(char character, Modifiers modifiers);
    bool TranslateKeyDown(const KeyEvent& event);
    void TrackShiftKey(const KeyEvent& event);
    bool CheckCuaMarking(CommandId id);

    EditorFrame& frame_;
    const CommandTable& commands_;
    std::unique_ptr<KeyBindingMap> keymap_;
    Recorder* recorder_ = nullptr;
    WindowPointer<EditorPane> activePane_;
    WindowPointer<MdiChildWindow> otherWindow_;
    std::uint64_t commandCounter_ = 0;
    int workDepth_ = 0;
    bool refresh_ = true;
    bool quoteNextKey_ = false;
    bool shiftHeld_ = false;
    bool cuaMarking_ = false;
};

} // namespace jarv
