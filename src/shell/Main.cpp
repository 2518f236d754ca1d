#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "shell/desktop/DdeServer.h"
#include "shell/frame/MainFrame.h"
#include "text/services/Messages.h"

#include <new>

namespace jarv {
namespace {

/// Given back when memory runs out, so that there is enough to say so, and to save.
std::unique_ptr<char[]> memoryReserve;

void OutOfMemoryHandler()
{
    memoryReserve.reset();
    std::set_new_handler(nullptr);
    ShowMessageBox("The system has run out of memory, please exit the system!", "No Memory");
}

int ApplicationMain(const char* programName, const Arguments& arguments)
{
    auto socket = LocalServer::Claim(ServiceName);
    if (!socket) {
        if (const auto request = ParseHandOverArguments(arguments);
            request && HandOverToRunningInstance(*request))
            return 0;
        // The other editor may just have been leaving.
        socket = LocalServer::Claim(ServiceName);
    }

    KitApplication application(programName);
    memoryReserve = std::make_unique_for_overwrite<char[]>(16 << 20);
    std::set_new_handler(OutOfMemoryHandler);
    MainFrame frame(ProgramFileName(), arguments, std::move(socket));
    return application.Run();
}

} // namespace
} // namespace jarv

int main(int argc, char* argv[])
{
    return jarv::ApplicationMain(argv[0], {argv + 1, argv + argc});
}
