#pragma once

#include <span>
#include <string>
#include <string_view>

namespace jarv {

/// A script's format filled in with texts. Each character after a '%' is taken as 's', so that '%' and
/// the character after it stand for the next value; a '%' after a backslash starts a conversion that
/// keeps its flags, width and precision, and takes its value as a text too. A value that is missing is
/// empty. The result is cut at the longest text of a script.
std::string FormatScriptTexts(std::string_view format, std::span<const std::string> values);

} // namespace jarv
