#pragma once

#include "kit/ui/CommonDialogs.h"
#include "resources/StringTable.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace jarv {

/// Puts the arguments, in order, in the place of each "%s". Nothing else in either is special.
std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> arguments);

template <typename... Arguments>
std::string LoadFormattedMessage(Text entry, const Arguments&... arguments)
{
    return FormatMessageText(LoadMessage(entry), {arguments...});
}

/// A number in decimal, with zeros in front up to the given width.
std::string ZeroPadded(long long number, int width);

enum class Sound { None = 0, Error = 16, Question = 32, Warning = 48, Refusal = 64 };

/// Silent unless the option `MakeSound` is on.
void SoundBeep(Sound sound);

/// A message box owned by the frame.
Answer ShowMessageBox(std::string_view text, std::string_view caption = ApplicationTitle,
                      MessageStyle style = MessageStyle::Notice);
Answer ShowMessageBoxOwned(KitWindow& owner, std::string_view text,
                           std::string_view caption = ApplicationTitle,
                           MessageStyle style = MessageStyle::Notice);

} // namespace jarv
