#include "tools/dialogs/DisplayButtons.h"

#include "resources/dialogs/ToolDialogs.h"

namespace jarv {

DisplayButtons::DisplayButtons(KitResourceDialog& dialog, RunDisplay minimized)
    : minimizedValue_(minimized),
      normal_(dialog, RunControl::Normal),
      hidden_(dialog, RunControl::Hidden),
      minimized_(dialog, RunControl::Minimized),
      maximized_(dialog, RunControl::Maximized)
{
}

RunDisplay DisplayButtons::Get() const
{
    return hidden_.IsChecked()      ? RunDisplay::Hidden
           : minimized_.IsChecked() ? minimizedValue_
           : maximized_.IsChecked() ? RunDisplay::Maximized
                                    : RunDisplay::Normal;
}

void DisplayButtons::Set(RunDisplay display)
{
    KitRadioButton& button = display == RunDisplay::Hidden      ? hidden_
                             : display == minimizedValue_       ? minimized_
                             : display == RunDisplay::Maximized ? maximized_
                                                                : normal_;
    button.SetChecked(true);
}

void DisplayButtons::OnClick(const std::function<void()>& handler)
{
    for (KitRadioButton* button : {&normal_, &hidden_, &minimized_, &maximized_})
        button->OnClick(handler);
}

} // namespace jarv
