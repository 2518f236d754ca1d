#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jarv::fuzz {

// Each fuzzer defines these two. They run with an application that needs no display, and with `TheOptions`
// set for a program folder of their own.

/// Sound inputs to start from.
std::vector<std::string> Seeds();
/// A finding is a crash, a hang, a report of a sanitizer, or a `Require` that fails.
void Try(std::string_view input);

/// Says what did not hold, and aborts.
void Require(bool holds, std::string_view claim);

/// The path of a name in the fuzzer's program folder.
std::string ScratchPath(std::string_view name);
/// Gives the path back.
std::string Put(const std::string& path, std::string_view content);
std::string ContentOf(const std::string& path);
/// The content of a file of the built program folder, by its path there.
std::string InstalledFile(std::string_view path);

} // namespace jarv::fuzz
