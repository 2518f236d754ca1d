/*
 * Connects a fuzzer's Seeds and Try to libFuzzer's two entry points. Start runs once, before any
 * input, and sets up the environment, the application and the options; the seeds are written only
 * when a folder is named for them. All inputs of a process share one scratch folder, so a file
 * from one input stays until another overwrites it.
 */
#include "support/Fuzzer.h"

#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace jarv::fuzz {
namespace {

/// A temporary folder that goes at exit, with all in it.
class ScratchFolder {
public:
    // mkdtemp replaces the X's within the string itself, so the member names the real folder from
    // here on.
    ScratchFolder() { Require(mkdtemp(path_.data()) != nullptr, "the scratch folder can be made"); }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::string& Path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "jarv-fuzz-XXXXXX";
};

void Start()
{
    // The environment has to be set before the application is constructed, since Qt chooses its
    // platform then.
    SetEnvironment("QT_QPA_PLATFORM", "offscreen");
    // A save keeps a record in the user's state folder: this one is the fuzzer's.
    for (const char* folder :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        SetEnvironment(folder, ScratchPath(""));
    // Never destroyed: Qt cannot be shut down once the program has begun to exit.
    [[maybe_unused]] static const auto* const application = new KitApplication("Jarv");
    static Options options(ScratchPath("Jarv"));
}

void WriteSeeds(const std::string& corpus)
{
    for (int number = 0; const std::string& seed : Seeds())
        Put(JoinPath(corpus, "seed" + std::to_string(++number)), seed);
}

} // namespace

void Require(bool holds, std::string_view claim)
{
    if (holds)
        return;
    std::cerr << "Not true: " << claim << '\n';
    // An abort runs no destructors of static objects, so the scratch folder is left behind after a
    // finding.
    std::abort();
}

std::string ScratchPath(std::string_view name)
{
    // Made by the first call, which comes from Start.
    static const ScratchFolder folder;
    return JoinPath(folder.Path(), name);
}

std::string Put(const std::string& path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a write error while the stream can still be asked; otherwise it would
    // only occur as the file closes.
    Require((file << content << std::flush).good(), path + " can be written");
    return path;
}

std::string ContentOf(const std::string& path)
{
    const std::optional<std::string> content = ReadFile(path);
    Require(content.has_value(), path + " can be read");
    return *content;
}

std::string InstalledFile(std::string_view path)
{
    return ContentOf(JoinPath(JARV_PROGRAM_FOLDER, path));
}

} // namespace jarv::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    jarv::fuzz::Start();
    if (const auto corpus = jarv::GetEnvironment("JARV_SEED_FOLDER"))
        jarv::fuzz::WriteSeeds(*corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is passed with its length, as it may contain NUL bytes and need not end in one.
    jarv::fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
