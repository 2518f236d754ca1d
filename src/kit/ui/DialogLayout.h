#pragma once

#include <string_view>
#include <vector>

namespace jarv {

/// A control, or a row, stack or grid of them. The order of writing is the tab order.
struct LayoutItem {
    enum class Kind {
        Row,
        Stack,
        Grid,
        Group,
        Stretch,
        Label,
        Button,
        CheckBox,
        RadioButton,
        Edit,
        NumberEdit,
        TextArea,
        ListBox,
        ComboBox,
        DropList,
        Placeholder,
    };

    Kind kind = Kind::Row;
    int id = 0;
    std::string_view text;
    int columns = 0; ///< The width in characters; of a grid, the number of its columns.
    int rows = 0;    ///< The height in lines.
    bool isDefault = false;
    std::vector<LayoutItem> children;
};

struct DialogLayout {
    int id = 0;
    std::string_view title;
    LayoutItem content;
};

/// The ids that mean the same in every dialog.
namespace DialogButton {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Help = 90;
} // namespace DialogButton

/// The words in which layouts are written.
namespace layout {

using Items = std::vector<LayoutItem>;

LayoutItem Row(Items items);
LayoutItem Stack(Items items);
/// Filled row by row.
LayoutItem Grid(int columns, Items items);
/// A titled frame around a stack. The radio buttons of one group exclude each other.
LayoutItem Group(std::string_view title, Items items);
/// Empty room that takes what is left over.
LayoutItem Stretch();

/// Its mnemonic leads to the control that follows it.
LayoutItem Label(std::string_view text);
/// A label that the program fills in, at least so many characters wide. Its text is never cut: the label
/// grows with it while the screen has room, and shows a longer one shortened in the middle, whole in its
/// tooltip.
LayoutItem Label(int id, std::string_view text, int columns = 0);
LayoutItem Button(int id, std::string_view text);
LayoutItem DefaultButton(int id, std::string_view text);
LayoutItem CheckBox(int id, std::string_view text);
LayoutItem RadioButton(int id, std::string_view text);
LayoutItem Edit(int id, int columns);
/// Takes digits only.
LayoutItem NumberEdit(int id, int columns);
LayoutItem TextArea(int id, int columns, int rows);
LayoutItem ListBox(int id, int columns, int rows);
/// An edit field with a list.
LayoutItem ComboBox(int id, int columns);
/// A list to choose from, without an edit field.
LayoutItem DropList(int id, int columns);
/// Room for a pane of the program's own.
LayoutItem Placeholder(int id, int columns, int rows);

} // namespace layout
} // namespace jarv
