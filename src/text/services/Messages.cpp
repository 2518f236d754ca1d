/*
 * Builds message texts from patterns and numbers, and passes sounds and message boxes on to the
 * kit, sounds only when the options allow them.
 */
#include "text/services/Messages.h"

#include "kit/ui/KitApplication.h"
#include "text/services/Options.h"

namespace jarv {

std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    constexpr std::string_view Gap = "%s";
    std::string text;
    auto argument = arguments.begin();
    // The pattern is eaten from the front while arguments go straight to the output, so a "%s"
    // inside an argument is not filled in. "%s of %s" with the one argument "3" gives "3 of ", and
    // surplus arguments are ignored.
    for (std::size_t gap = format.find(Gap); gap != format.npos; gap = format.find(Gap)) {
        text += format.substr(0, gap);
        if (argument != arguments.end())
            text += *argument++;
        format.remove_prefix(gap + Gap.size());
    }
    return text += format;
}

std::string ZeroPadded(long long number, int width)
{
    std::string text = std::to_string(number);
    // The sign counts towards the width and stays in front: -5 at width 4 gives "-005". Longer
    // numbers are not cut.
    if (std::ssize(text) < width)
        text.insert(number < 0 ? 1 : 0, width - text.size(), '0');
    return text;
}

void SoundBeep(Sound sound)
{
    if (sound != Sound::None && TheOptions && TheOptions->MakeSound)
        RingBell();
}

Answer ShowMessageBox(std::string_view text, std::string_view caption, MessageStyle style)
{
    return RunMessageBox(nullptr, text, caption, style);
}

Answer ShowMessageBoxOwned(KitWindow& owner, std::string_view text, std::string_view caption,
                           MessageStyle style)
{
    return RunMessageBox(&owner, text, caption, style);
}

} // namespace jarv
