#pragma once

#include "kit/ui/Keyboard.h"

#include <QKeyEvent>

#include <functional>
#include <set>

namespace jarv::qt {

/// Offers each key to the program before Qt can take it for a shortcut, a mnemonic or a change of focus.
class KeyRouter {
public:
    void SetFilter(std::function<bool(const KeyEvent&)> filter) { filter_ = std::move(filter); }

    /// For a key on its way into a top-level window; true when it is used up.
    bool Route(QKeyEvent& event);

    /// The keyboard went to another window, and the releases of the keys that are down may go with it.
    void ForgetKeysDown() { down_.clear(); }
    bool IsDown(Key key) const { return down_.contains(key); }
    bool IsToggled(Key key) const { return toggled_.contains(key); }

    std::function<void()> onToggled;

private:
    void Track(const QKeyEvent& event, const KeyEvent& key);
    void SetToggled(Key lock, bool on);
    bool RouteInFrame(const KeyEvent& key);
    bool RouteInDialog(QKeyEvent& event, const KeyEvent& key);

    std::function<bool(const KeyEvent&)> filter_;
    std::set<Key> down_;
    std::set<Key> toggled_;
    bool filterSawShiftDown_ = false;
    bool pressIsUsedUp_ = false;
};

} // namespace jarv::qt
