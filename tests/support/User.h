#pragma once

#include "kit/ui/CommonDialogs.h"
#include "kit/ui/KitPane.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv::test {

struct PrintForm;

/// A dialog on the screen, as a user works it. Controls go by their ids; using a disabled one fails the test.
class DialogDriver {
public:
    struct Impl;
    explicit DialogDriver(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

    std::string Title() const;
    bool IsOpen() const;

    /// The text of a label, a button, an edit field or a combo box.
    std::string TextOf(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    std::vector<std::string> Items(int id) const;
    std::optional<int> Selection(int id) const;
    /// Whether a label or an edit field has the whole of its text in view; an edit field with its cursor at
    /// the end.
    bool ShowsAllOf(int id) const;
    /// What the tooltip of a control, or of an item of its list, says; empty when there is none.
    std::string ToolTipOf(int id, std::string_view item = {}) const;
    /// The rows in which a message box shows its text.
    int TextRows() const;
    /// Whether the whole window, its frame too, is on the screen.
    bool FitsScreen() const;
    int FocusedControl() const;

    void Focus(int id);
    /// Replaces the text of an edit field or a combo box.
    void Fill(int id, std::string_view text);
    /// Presses a button, a check box or a radio button.
    void Click(int id);
    void Select(int id, std::string_view item);
    void DoubleClick(int id, std::string_view item);

private:
    std::shared_ptr<Impl> impl_;
};

/// The user of a program that runs offscreen: real key and mouse events in, real windows read back.
/// It owns the application object.
///
/// A modal dialog does not return until it is answered, so say first what to do with it, then open it.
/// Expectations are met in order. One that is left over, or a dialog that nobody expected, fails the test.
class User {
public:
    User();
    ~User();

    /// Key chords separated by blanks: "Ctrl+S", "Shift+Right Shift+Right Delete", "F3". A modifier stays
    /// down while neighbouring chords share it.
    void Press(std::string_view chords);
    /// Each character as its key; '\n' is Return and '\t' is Tab.
    void Type(std::string_view text);
    /// Presses the keys when a busy loop next looks at the keyboard.
    void PressWhileBusy(std::string chords);

    void MouseDown(KitWindow& window, Point at, Modifiers modifiers = {},
                   MouseButton button = MouseButton::Left);
    void MouseMove(KitWindow& window, Point to, Modifiers modifiers = {});
    void MouseUp(KitWindow& window, Point at, MouseButton button = MouseButton::Left);
    void Click(KitWindow& window, Point at, MouseButton button = MouseButton::Left);
    void DoubleClick(KitWindow& window, Point at);
    void Wheel(KitWindow& window, int notchesDown);

    /// Handles everything that is pending, repaints included, and then runs the idle handler.
    void Settle();
    /// Moves the clock ahead and lets every timer that falls due in that time tick.
    void Wait(int milliseconds);
    /// Handles events in real time until the condition holds; fails the test when it never does.
    void WaitUntil(const std::function<bool()>& condition);

    /// Goes to another program and comes back.
    void LeaveAndComeBack();

    void ExpectDialog(std::string_view title, std::function<void(DialogDriver&)> work);
    void ExpectMessageBox(std::string_view partOfText, Answer answer = Answer::Ok);
    /// Presses Escape in it.
    void ExpectMessageBoxEscaped(std::string_view partOfText);
    /// No names cancel the dialog.
    void ExpectFileDialog(std::string_view title, std::vector<std::string> names, bool readOnly = false);
    /// Chooses a name on which the dialog must stay open, and then cancels it.
    void ExpectRefusedFileChoice(std::string_view title, std::string name);
    /// A dialog that stays for as long as the program is at work.
    void ExpectProgressDialog(std::string_view title, std::function<void(DialogDriver&)> work);
    void ExpectPrintDialog(const PrintForm& form);
    /// Turns the paper to landscape.
    void ExpectPrintSetupDialog();
    /// Chooses the item with that text, mnemonic and key hint aside; an empty text cancels. The items are
    /// copied to `shown`, the grayed ones in parentheses.
    void ExpectPopupMenu(std::string_view choice, std::vector<std::string>* shown = nullptr);

    /// A modeless dialog. When there is none of that title, the driver is not open.
    DialogDriver Dialog(std::string_view title);

    /// The colour of a pixel of a window's client area, as painted.
    Rgb Pixel(KitWindow& window, Point at);

    /// The clipboard as other programs see it.
    std::string ClipboardText() const;
    void SetClipboardText(std::string_view text);

    /// How often the bell has rung since the last call.
    int TakeBells();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jarv::test
