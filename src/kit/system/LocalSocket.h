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
        /// A line without its end. `reply` sends one back at once. False hangs up.
        virtual bool OnLine(std::string_view line, const std::function<void(std::string_view)>& reply) = 0;
    };

    /// Nothing when another process already answers under that name, or no socket can be had. Of several
    /// processes that try at the same moment, exactly one succeeds. Needs no `KitApplication` yet.
    static std::unique_ptr<LocalServer> Claim(std::string_view name);
    ~LocalServer();

    /// Starts to answer. Clients that came since `Claim` have been kept waiting.
    void Serve(std::function<std::unique_ptr<Conversation>()> newConversation);

private:
    struct Impl;
    explicit LocalServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Sends lines to the server of that name and waits a while for a reply to each. Gives the replies that
/// came, or nothing when no server is there.
std::optional<std::vector<std::string>> AskLocalServer(std::string_view name,
                                                       const std::vector<std::string>& lines);

} // namespace jarv
