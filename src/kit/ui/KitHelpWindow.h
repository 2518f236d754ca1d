#pragma once

#include "kit/ui/KitWindow.h"

#include <string>
#include <vector>

namespace jarv {

struct HelpPage;

/// Makes the page that a link leads to.
using HelpLink = std::function<HelpPage()>;

struct HelpSpan {
    std::string text;
    bool isCode = false;
    HelpLink link;
};

/// Blanks, tabs and line feeds are shown as they stand.
struct HelpBlock {
    enum class Kind { Paragraph, Heading, Bullet, Verbatim };

    Kind kind = Kind::Paragraph;
    std::vector<HelpSpan> spans;
};

struct HelpPage {
    std::string book; ///< The title of the window.
    std::string title;
    std::vector<HelpBlock> blocks;
    HelpLink index;
};

namespace HelpWindowControl {
inline constexpr int Page = 10;
inline constexpr int Back = 11;
inline constexpr int Index = 12;
} // namespace HelpWindowControl

/// A window of its own that shows pages of help and remembers the way back. No modal dialog blocks it.
class KitHelpWindow : public KitWindow {
public:
    KitHelpWindow();

    /// Also brings the window forward.
    void ShowPage(HelpPage page);
};

} // namespace jarv
