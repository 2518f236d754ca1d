/*
 * Builds a throwaway folder tree for one test and points the process at it through environment
 * variables and the current folder. The constructor creates the root, fills it with the program
 * folder, and then makes the home, run and work folders. The path methods derive their results
 * from that root, and Write and Read go through Path. The environment and the current folder
 * belong to the whole process, so a second sandbox takes them over from the first.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;

/// The programs are large and never written to, so they are linked where the file system allows it.
void CopyProgramFolder(const fs::path& target)
{
    fs::create_directory(target);
    for (const auto& entry : fs::recursive_directory_iterator(JARV_PROGRAM_FOLDER)) {
        const fs::path copy = target / entry.path().lexically_relative(JARV_PROGRAM_FOLDER);
        std::error_code linkFailed;
        // Other files are copied, because a write through a hard link would change the original
        // too. Where linking fails, no file exists yet and the copy below takes over.
        if (entry.path().filename() == "Jarv")
            fs::create_hard_link(entry, copy, linkFailed);
        if (entry.is_directory())
            fs::create_directory(copy);
        else if (!fs::exists(copy))
            fs::copy_file(entry, copy);
    }
}

void SetFolder(const char* variable, const fs::path& folder)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    setenv(variable, folder.c_str(), 1);
}

} // namespace

std::string MakeTemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "jarv-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    // mkdtemp has put the real name into the pattern by now; canonical resolves the symbolic links
    // in it.
    return fs::canonical(pattern);
}

Sandbox::Sandbox() : root_(MakeTemporaryFolder())
{
    CopyProgramFolder(root_ + "/jarv");
    SetFolder("HOME", HomePath(""));
    SetFolder("XDG_CONFIG_HOME", HomePath(".config"));
    SetFolder("XDG_DATA_HOME", HomePath(".local/share"));
    SetFolder("XDG_STATE_HOME", HomePath(".local/state"));
    SetFolder("XDG_RUNTIME_DIR", root_ + "/run");
    fs::create_directory(Path(""));
    fs::current_path(Path(""));
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    // Steps out of the tree before deleting it. The error codes keep the destructor from throwing.
    fs::current_path("/", ignored);
    fs::remove_all(root_, ignored);
}

std::string Sandbox::Path(std::string_view name) const
{
    return fs::path(root_) / "work" / name;
}

std::string Sandbox::ProgramPath(std::string_view name) const
{
    return fs::path(root_) / "jarv" / name;
}

std::string Sandbox::HomePath(std::string_view name) const
{
    return fs::path(root_) / "home" / name;
}

std::string Sandbox::Write(std::string_view name, std::string_view content) const
{
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush makes a failed write show here; the destructor of the stream would swallow it.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::string Sandbox::Read(std::string_view name) const
{
    std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace jarv::test
