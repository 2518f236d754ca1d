#pragma once

#include "resources/Menus.h"

namespace jarv {

class MainFrame;

/// Grays, checks and fills in the items of a menu that is about to open.
void OnInitMenuPopup(MainFrame& frame, MenuName name);

} // namespace jarv
