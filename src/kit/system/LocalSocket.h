#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// Listens on a socket that only this user can reach, and holds line-by-line conversations from the event
/// loop. No client can make it wait.
class LocalServer {
public:
    /// One client's connection.
    class Conversation {
    public:
        virtual ~Conversation() = default;
        /// A line without its end. `reply` sends one back at once. False hangs up. It must not
        /// run the event loop.
        virtual bool OnLine(std::string_view line, const std::function<void(std::string_view)>& reply) = 0;
    };

    /// Nothing when another process already answers under that name, or no socket can be had. Of several
    /// processes that try at the same moment, exactly one succeeds. Needs no `KitApplication` yet.
    static std::unique_ptr<LocalServer> Claim(std::string_view name);

    struct Impl;
    explicit LocalServer(std::unique_ptr<Impl> impl);
    ~LocalServer();

    /// Starts to answer. Clients that came since `Claim` have been kept waiting.
    void Serve(std::function<std::unique_ptr<Conversation>()> newConversation);

private:
    std::unique_ptr<Impl> impl_;
};

/// The folder that would hold the sockets, when it is refused because it is not this user's alone: then
/// no server can be claimed, and none reached.
std::optional<std::string> RefusedSocketFolder();

/// Sends lines to the server of that name and waits a while for a reply to each. False when no server is
/// there, or it hangs up first; a server that is only busy will find the lines later.
bool SendToLocalServer(std::string_view name, const std::vector<std::string>& lines);

} // namespace jarv
