#pragma once

#include <string>

namespace jarv {

/// Before a file is read, offers once what the saves of it that were cut short left behind, so that it holds
/// a whole text again.
void OfferCutShortSaves(const std::string& path);

} // namespace jarv
