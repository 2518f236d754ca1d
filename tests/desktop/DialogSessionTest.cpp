#include "support/Desktop.h"

namespace jarv::test {
namespace {

using DialogSession = DesktopTest;

TEST_F(DialogSession, TheExtensionDialogsHaveNoBorderToResizeThemBy)
{
    const Process editor(Jarv());
    ASSERT_TRUE(WaitForTitle("Jarv for Windows"));
    const auto expectFixed = [this](std::string_view title) {
        const std::string window = "xprop -id $(xdotool getactivewindow) ";
        EXPECT_EQ(Shell(window + "_NET_WM_ALLOWED_ACTIONS").find("RESIZE"), std::string::npos) << title;
        // The window manager's handle to resize a window by is a border below it, thicker than at its sides.
        EXPECT_EQ(Shell(window + "_NET_FRAME_EXTENTS | awk -F '[=,]' '{print $5 - $2}'"), "0\n") << title;
    };

    Press("alt+o x");
    ASSERT_TRUE(WaitForTitle("Extension Options"));
    expectFixed("Extension Options");

    Press("alt+f Down alt+e");
    ASSERT_TRUE(WaitForTitle("Edit Extension"));
    expectFixed("Edit Extension");
}

} // namespace
} // namespace jarv::test
