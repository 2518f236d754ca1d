#pragma once

#include <string_view>

namespace jarv {

class ExtensionProfile;

/// The first word of the text whose spelling matters, in code, comments and strings alike; empty when there
/// is none. With `html`, e-mail addresses and Internet strings are passed over.
std::string_view NextWordToSpell(std::string_view text, const ExtensionProfile& profile, bool html);

} // namespace jarv
