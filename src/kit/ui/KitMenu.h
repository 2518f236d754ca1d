#pragma once

#include "kit/ui/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitWindow;

/// '&' marks the mnemonic. What follows a tab is shown at the right, and is only text.
struct MenuItem {
    int id = 0; ///< 0 for a separator.
    std::string text;
    bool enabled = true;
    bool checked = false;
};

/// Doubles each '&', so that a file name can be the text of an item.
std::string EscapeMnemonics(std::string_view text);

/// A list of items: a popup of the menu bar, or one on its own.
class KitMenu {
public:
    explicit KitMenu(const std::vector<MenuItem>& items = {});
    ~KitMenu();

    std::vector<MenuItem> Items() const;
    void SetItems(const std::vector<MenuItem>& items);

    // These do nothing when the menu has no such item.
    void SetText(int id, std::string_view text);
    void Enable(int id, bool enabled);
    void Check(int id, bool checked);

    /// Shows the menu at a point of a window's client area and gives the id that was chosen.
    std::optional<int> Track(KitWindow& window, Point point);

    /// Called just before the menu opens.
    void OnOpening(std::function<void()> handler);

    struct Impl;
    Impl& Native() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
