#pragma once

#include "controls/DialogBase.h"

#include <deque>

namespace jarv {

class Clipboard;
struct OptionValues;

/// Edits the user's filters of the Open and Save As dialogs. Only Update changes the options.
class FilterOptionsDialog : public DialogBase {
public:
    FilterOptionsDialog(KitWindow& parent, OptionValues& options, Clipboard& clipboard);

private:
    void Update();

    OptionValues& options_;
    std::deque<KitEdit> filters_;
    KitCheckBox useDefaults_;
};

} // namespace jarv
