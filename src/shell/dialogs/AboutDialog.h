#pragma once

namespace jarv {

class KitWindow;

/// Shows the program's pictures, name and version until the user has seen enough.
void ShowAboutBox(KitWindow& parent);

} // namespace jarv
