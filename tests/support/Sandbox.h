#pragma once

#include <string>
#include <string_view>

namespace jarv::test {

/// Gives the complete path of a new, empty one.
std::string MakeTemporaryFolder();

/// A private world for one test: a copy of the program folder, a HOME with its XDG folders, and an empty
/// folder to work in, which is current. All of it is removed afterwards.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// The complete path of a name in the working folder.
    std::string Path(std::string_view name) const;
    /// The complete path of a name in the program folder, such as "Jarv" or "jConfig/prefix.dat".
    std::string ProgramPath(std::string_view name) const;
    std::string HomePath(std::string_view name) const;

    /// Writes a file, and the folders that lead to it. Gives its complete path.
    std::string Write(std::string_view name, std::string_view content) const;
    /// The content of a file, or "<missing>".
    std::string Read(std::string_view name) const;

private:
    std::string root_;
};

} // namespace jarv::test
