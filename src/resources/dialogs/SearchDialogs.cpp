/*
 * Builds the Find and Replace dialogs from one shared content, so that a control they have in
 * common looks the same in both. A flag adds the controls for replacing.
 */
#include "resources/dialogs/SearchDialogs.h"

namespace jarv {
namespace {

using namespace layout;
namespace id = SearchControl;

constexpr int TextColumns = 32;

LayoutItem SearchContent(bool withReplace)
{
    // The grid has two columns, so captions and fields must alternate: two items make one row, and
    // four with the replace text make two.
    Items texts{Label("Fi&nd What:"), ComboBox(id::FindText, TextColumns)};
    Items switches{
        CheckBox(id::WholeWord, "Match &Whole Word Only"),
        CheckBox(id::MatchCase, "Match Ca&se Sensitive"),
        CheckBox(id::RegularExpression, "Regular E&xpression"),
    };
    Items buttons{DefaultButton(id::FindNext, "&Find Next")};
    if (withReplace) {
        texts.insert(texts.end(), {Label("Re&place With:"), ComboBox(id::ReplaceText, TextColumns)});
        switches.push_back(CheckBox(id::ReplaceAll, "Replace &All"));
        buttons.push_back(Button(id::Replace, "&Replace"));
    }
    // Appended last, so that Replace comes directly below Find Next.
    buttons.insert(buttons.end(),
                   {Button(DialogButton::Cancel, "&Cancel"), Button(DialogButton::Help, "&Help"), Stretch()});

    const LayoutItem direction =
        Group("Direction", {RadioButton(id::Up, "Search &Up"), RadioButton(id::Down, "Search &Down")});
    return Row({Stack({Grid(2, texts), Row({Stack(switches), direction})}), Stack(buttons)});
}

} // namespace

DialogLayout FindLayout()
{
    return {1100, "Find", SearchContent(false)};
}

DialogLayout ReplaceLayout()
{
    return {2400, "Replace", SearchContent(true)};
}

} // namespace jarv
