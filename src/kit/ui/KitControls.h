#pragma once

#include "kit/ui/Keyboard.h"
#include "kit/ui/KitWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitCanvas;
class KitFont;
class KitResourceDialog;

// Each control is bound to the item of a dialog that has its id. Handlers are called for what the user
// does, never for what the program sets.

/// How the characters of a control turn into bytes and back.
enum class TextEncoding {
    Names,   ///< UTF-8, like file names and command lines.
    Document ///< Windows-1252, like the text of a document.
};

class KitControl : public KitWindow {
public:
    /// Sees each key that is pressed before the dialog does, Tab and mnemonics included; true consumes it.
    void OnKey(std::function<bool(const KeyEvent&)> handler);

protected:
    using KitWindow::KitWindow;
};

class KitStatic : public KitControl {
public:
    KitStatic(KitResourceDialog& dialog, int id);

    /// Shown as it stands: '&' marks no mnemonic.
    void SetText(std::string_view text);
};

class KitButton : public KitControl {
public:
    KitButton(KitResourceDialog& dialog, int id);

    void SetText(std::string_view text);
    void MakeDefault();
    void OnClick(std::function<void()> handler);
};

class KitCheckBox : public KitButton {
public:
    using KitButton::KitButton;

    bool IsChecked() const;
    void SetChecked(bool checked);
};

using KitRadioButton = KitCheckBox;

/// An edit field, a number field or a text area. Line ends are LF.
class KitEdit : public KitControl {
public:
    KitEdit(KitResourceDialog& dialog, int id, TextEncoding encoding = TextEncoding::Names);

    std::string GetText() const;
    void SetText(std::string_view text);
    void SetNumber(int number);

    /// A field that its layout makes wide enough for that many characters shows them all, however wide.
    void LimitText(int characters);
    void SetReadOnly(bool readOnly);
    void SelectAll();
    /// Some of the characters of an edit field.
    void Select(int first, int count);

    void OnChange(std::function<void()> handler);
};

/// What list boxes and combo boxes have in common: a list of texts, in the order given.
class KitItemList : public KitControl {
public:
    int Count() const;
    std::string ItemText(int index) const;
    std::vector<std::string> Items() const;

    void SetItems(const std::vector<std::string>& texts);
    void Add(std::string_view text);
    void Insert(int index, std::string_view text);
    void Remove(int index);
    void Clear();

    std::optional<int> Selection() const;
    void Select(std::optional<int> index);
    void OnSelect(std::function<void()> handler);

protected:
    using KitControl::KitControl;
};

class KitListBox : public KitItemList {
public:
    KitListBox(KitResourceDialog& dialog, int id, TextEncoding encoding = TextEncoding::Names);
    /// A list on its own, with tabs expanded and a horizontal scroll bar.
    explicit KitListBox(KitWindow& parent);

    void SetFont(const KitFont& font);
    /// All the way to the left or to the right.
    void ScrollSideways(bool toTheEnd);

    void OnDoubleClick(std::function<void()> handler);
    /// Leaves the painting of each item to the handler.
    void
    OnDrawItem(std::function<void(KitCanvas&, const Rect&, int index, bool selected, bool focused)> handler);
};

class KitComboBox : public KitItemList {
public:
    KitComboBox(KitResourceDialog& dialog, int id, TextEncoding encoding = TextEncoding::Names);

    std::string GetEditText() const;
    void SetEditText(std::string_view text);
    void LimitText(int characters);
    void SelectAll();

    void OnEditChange(std::function<void()> handler);
    /// Also called when the dialog ends while the box has the focus.
    void OnFocusLost(std::function<void()> handler);
};

} // namespace jarv
