#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The folder that the names in a line of a make's output start from. Make says when it goes into a folder,
/// as for a sub-make, and when it leaves it again.
class FolderTrail {
public:
    /// The folder of the run, empty or ending in '/'.
    explicit FolderTrail(std::string start);

    /// Takes the lines in the order of the output. A line that enters or leaves a folder counts for the lines
    /// after it.
    void Follow(std::string_view line);

    const std::string& Start() const { return folders_.front(); }
    /// Empty or ending in '/'.
    const std::string& Current() const { return folders_.back(); }

private:
    std::vector<std::string> folders_;
};

} // namespace jarv
