#pragma once

#include "kit/ui/KitMenu.h"

#include <QMenu>

namespace jarv {

struct KitMenu::Impl {
    /// Makes the n-th action show the n-th item.
    void Update(int index);

    std::vector<MenuItem> items;
    std::function<void()> onOpening;
    QMenu menu;
};

} // namespace jarv
