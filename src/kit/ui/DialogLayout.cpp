#include "kit/ui/DialogLayout.h"

namespace jarv::layout {

using Kind = LayoutItem::Kind;

LayoutItem Row(Items items)
{
    return {.kind = Kind::Row, .children = std::move(items)};
}

LayoutItem Stack(Items items)
{
    return {.kind = Kind::Stack, .children = std::move(items)};
}

LayoutItem Grid(int columns, Items items)
{
    return {.kind = Kind::Grid, .columns = columns, .children = std::move(items)};
}

LayoutItem Group(std::string_view title, Items items)
{
    return {.kind = Kind::Group, .text = title, .children = std::move(items)};
}

LayoutItem Stretch()
{
    return {.kind = Kind::Stretch};
}

LayoutItem Label(std::string_view text)
{
    return Label(0, text);
}

LayoutItem Label(int id, std::string_view text, int columns)
{
    return {.kind = Kind::Label, .id = id, .text = text, .columns = columns};
}

LayoutItem Button(int id, std::string_view text)
{
    return {.kind = Kind::Button, .id = id, .text = text};
}

LayoutItem DefaultButton(int id, std::string_view text)
{
    return {.kind = Kind::Button, .id = id, .text = text, .isDefault = true};
}

LayoutItem CheckBox(int id, std::string_view text)
{
    return {.kind = Kind::CheckBox, .id = id, .text = text};
}

LayoutItem RadioButton(int id, std::string_view text)
{
    return {.kind = Kind::RadioButton, .id = id, .text = text};
}

LayoutItem Edit(int id, int columns)
{
    return {.kind = Kind::Edit, .id = id, .columns = columns};
}

LayoutItem NumberEdit(int id, int columns)
{
    return {.kind = Kind::NumberEdit, .id = id, .columns = columns};
}

LayoutItem TextArea(int id, int columns, int rows)
{
    return {.kind = Kind::TextArea, .id = id, .columns = columns, .rows = rows};
}

LayoutItem ListBox(int id, int columns, int rows)
{
    return {.kind = Kind::ListBox, .id = id, .columns = columns, .rows = rows};
}

LayoutItem ComboBox(int id, int columns)
{
    return {.kind = Kind::ComboBox, .id = id, .columns = columns};
}

LayoutItem DropList(int id, int columns)
{
    return {.kind = Kind::DropList, .id = id, .columns = columns};
}

LayoutItem Placeholder(int id, int columns, int rows)
{
    return {.kind = Kind::Placeholder, .id = id, .columns = columns, .rows = rows};
}

} // namespace jarv::layout
