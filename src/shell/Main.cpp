#include "kit/system/FileSystem.h"
#include "kit/system/MemoryReserve.h"
#include "kit/system/OwnEnvironment.h"
#include "kit/system/SuddenEnd.h"
#include "kit/ui/KitApplication.h"
#include "shell/desktop/DdeServer.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Rescue.h"

#include <cstddef>

namespace jarv {
namespace {

/// Enough to abandon the work that ran out of memory, to say so, and to save what the user typed.
constexpr std::size_t MemoryReserveSize = 16 << 20;

int ApplicationMain(const char* programName, const Arguments& arguments)
{
    KeepToOwnHome();
    auto socket = LocalServer::Claim(ServiceName);
    if (!socket) {
        if (const auto request = ParseHandOverArguments(arguments);
            request && HandOverToRunningInstance(*request))
            return 0;
        // The other editor may just have been leaving.
        socket = LocalServer::Claim(ServiceName);
    }

    KitApplication application(programName);
    const MemoryReserve reserve(MemoryReserveSize);
    MainFrame frame(ProgramFileName(), arguments, std::move(socket));
    const RescueOnSuddenEnd rescue;
    return application.Run();
}

} // namespace
} // namespace jarv

int main(int argc, char* argv[])
{
    jarv::IgnoreBrokenPipes();
    return jarv::ApplicationMain(argv[0], {argv + 1, argv + argc});
}
