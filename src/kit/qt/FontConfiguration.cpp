#include "kit/qt/FontConfiguration.h"

#include <clocale>
#include <cstdlib>

#include <dlfcn.h>

namespace jarv::qt {

std::jthread LoadFontConfiguration()
{
    // Qt removes this variable as it connects, and the thread must find the environment at rest.
    if (std::getenv("DESKTOP_STARTUP_ID"))
        return {};
    // Qt's font database rests on fontconfig, which Qt has loaded. Only Qt is linked, so the call is looked
    // up.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    // Qt switches to the user's locale as it starts. Done here first, that changes nothing under the thread,
    // which reads numbers through the locale.
    std::setlocale(LC_ALL, "");
    return std::jthread(init);
}

} // namespace jarv::qt
