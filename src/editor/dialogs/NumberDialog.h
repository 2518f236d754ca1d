#pragma once

#include "controls/DialogBase.h"
#include "resources/dialogs/NumberDialogs.h"

#include <functional>
#include <optional>
#include <string_view>

namespace jarv {

/// Asks for one number. Its action button works only while the field is not empty.
class NumberDialog : public DialogBase {
public:
    /// Is given the field's text; false keeps the dialog open.
    using Action = std::function<bool(std::string_view digits)>;

    NumberDialog(KitWindow& parent, const NumberDialogLayout& layout, HelpNumber helpNumber,
                 std::string_view startingText, Action action);

private:
    void EnableAction();

    KitEdit field_;
    KitButton button_;
};

/// The Repeated Playback dialog: how often to play the keyboard macro. Nothing when it is cancelled.
std::optional<int> AskPlaybackRepeatCount(KitWindow& parent, int proposedCount);

} // namespace jarv
