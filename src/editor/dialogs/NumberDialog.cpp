#include "editor/dialogs/NumberDialog.h"

#include "text/services/Ascii.h"

namespace jarv {

NumberDialog::NumberDialog(KitWindow& parent, const NumberDialogLayout& layout, HelpNumber helpNumber,
                           std::string_view startingText, Action action)
    : DialogBase(parent, layout.dialog, helpNumber),
      field_(*this, layout.field),
      button_(*this, layout.action)
{
    field_.SetText(startingText);
    field_.SelectAll();
    field_.SetFocus();
    field_.OnChange([this] { EnableAction(); });
    EnableAction();
    button_.OnClick([this, action = std::move(action)] {
        if (action(field_.GetText()))
            EndDialog(true);
    });
}

void NumberDialog::EnableAction()
{
    button_.SetEnabled(!field_.GetText().empty());
}

std::optional<int> AskPlaybackRepeatCount(KitWindow& parent, int proposedCount)
{
    std::optional<int> count;
    NumberDialog(parent, RepeatPlaybackLayout(), HelpNumber::RepeatedPlayback, std::to_string(proposedCount),
                 [&](std::string_view digits) {
                     count = LeadingNumber(digits);
                     return true;
                 })
        .RunModal();
    return count;
}

} // namespace jarv
