#pragma once

#include "kit/qt/Window.h"
#include "kit/ui/KitDialog.h"

#include <map>

namespace jarv::qt {

struct DialogImpl : KitWindow::Impl {
    using Impl::Impl;
    ~DialogImpl() override;

    /// The control of that id. Asking for one that the layout does not have is a fault of the program.
    QWidget* Control(int id) const;

    std::map<int, std::function<void()>> buttonHandlers;
};

inline DialogImpl& ImplOf(const KitResourceDialog& dialog)
{
    return static_cast<DialogImpl&>(dialog.Native());
}

} // namespace jarv::qt
