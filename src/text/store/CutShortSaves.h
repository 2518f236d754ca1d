#pragma once

#include "kit/system/CutShortSave.h"

#include <optional>
#include <string>

namespace jarv {

/// Before a file is read, offers once what the saves of it that were cut short left behind, so that it holds
/// a whole text again. A text that was never in the file comes back, when the user wants it, to be read in
/// the file's place.
std::optional<CutShortSave> OfferCutShortSaves(const std::string& path);

} // namespace jarv
