#pragma once

#include "kit/system/LocalSocket.h"
#include "shell/CommandLine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace jarv {

/// The name of the socket on which the first editor that was started takes requests.
inline constexpr std::string_view ServiceName = "Jarv16";

/// Takes requests to open a file: the DDE commands of other programs, and the hand-over of a second start.
class DdeServer {
public:
    using OpenRequest = std::function<void(const HandOver&)>;

    DdeServer(std::unique_ptr<LocalServer> socket, OpenRequest open);

private:
    std::unique_ptr<LocalServer> socket_;
};

/// False when no editor took the request.
bool HandOverToRunningInstance(const HandOver& request);

} // namespace jarv
