/*
 * Lets one process of a user answer lines that others send, over a Unix socket in the runtime
 * folder. `Claim` sets up the listening socket, and `Serve` then has the Qt event loop call
 * `Accept`, which makes a `Client` for a connection. A `Client` gathers bytes, cuts them into
 * lines and hands these to its `Conversation`. `SendToLocalServer` is the other end and needs no
 * event loop, since it waits with `poll`. Both ends check that the peer runs as the same user.
 */
#include "kit/system/LocalSocket.h"

#include "kit/system/Descriptor.h"
#include "kit/system/FileSystem.h"
#include "kit/system/RuntimeFolder.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <list>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace jarv {
namespace {

constexpr std::size_t LongestLine = 16384;
constexpr std::size_t MostClients = 64;
constexpr int ReplyWaitMilliseconds = 5000;

struct Address {
    std::string folder;
    sockaddr_un native{AF_UNIX, {}};

    const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(&native); }
};

std::optional<Address> AddressOf(std::string_view name)
{
    const RuntimeFolder folder = FindRuntimeFolder();
    if (!folder.isPrivate)
        return std::nullopt;
    Address address{folder.path};
    const std::string path = folder.path + '/' + std::string(name);
    // The path needs a zero after it: `sun_path` has 108 bytes on Linux, so 107 is the longest
    // that fits. The braces above have filled it with zeros.
    if (path.size() >= sizeof address.native.sun_path)
        return std::nullopt;
    std::ranges::copy(path, address.native.sun_path);
    return address;
}

bool PeerIsThisUser(const Descriptor& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials, so the peer cannot choose what they say.
    return getsockopt(socket.Number(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

Descriptor NewSocket()
{
    // Non-blocking, so that neither a send nor a receive can hold up the event loop.
    return Descriptor{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
}

Descriptor Connect(const Address& address)
{
    Descriptor socket = NewSocket();
    // A closed descriptor is how failure is told, and the callers test `IsOpen`.
    if (connect(socket.Number(), address.Generic(), sizeof address.native) != 0 || !PeerIsThisUser(socket))
        socket.Close();
    return socket;
}

bool SendLine(const Descriptor& socket, std::string_view line)
{
    const std::string bytes = std::string(line) + '\n';
    // Without `MSG_NOSIGNAL` a peer that has gone would end this process by SIGPIPE. A line that
    // fits only in part counts as failed.
    return send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

/// Appends what has arrived; false when the other side has hung up.
bool Receive(const Descriptor& socket, std::string& received)
{
    char buffer[4096];
    const ssize_t count = recv(socket.Number(), buffer, sizeof buffer, 0);
    if (count > 0)
        received.append(buffer, count);
    // Zero bytes mean that the other side has closed. Having nothing to read just now, or being
    // interrupted, is no hang-up.
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

class Client {
public:
    Client(Descriptor socket, std::unique_ptr<LocalServer::Conversation> conversation)
        : socket_(std::move(socket)),
          conversation_(std::move(conversation)),
          notifier_(socket_.Number(), QSocketNotifier::Read)
    {
        // The handler holds `this`, so a `Client` must stay where it was built, which the
        // `std::list` sees to.
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
            if (!ReadLines())
                HangUp();
        });
    }

    bool HasHungUp() const { return !notifier_.isEnabled(); }

private:
    bool ReadLines()
    {
        if (!Receive(socket_, received_))
            return false;
        // A client that does not read its replies only loses them.
        const auto reply = [this](std::string_view line) { SendLine(socket_, line); };
        // "a\nb\nc" gives the lines a and b, and leaves c until the rest of it arrives.
        for (auto end = received_.find('\n'); end != std::string::npos; end = received_.find('\n')) {
            std::string line = received_.substr(0, end);
            received_.erase(0, end + 1);
            if (line.ends_with('\r'))
                line.pop_back();
            if (!conversation_->OnLine(line, reply))
                return false;
        }
        // Only an unfinished line is left here, so the limit keeps a client that never ends its
        // line from filling the memory.
        return received_.size() <= LongestLine;
    }

    void HangUp()
    {
        // Disabled before the descriptor is closed, so that Qt does not watch a number that is no
        // longer valid. It also serves as the mark for `HasHungUp`: the object itself is dropped
        // later by `Accept`, as it cannot be destroyed inside its own notifier's signal.
        notifier_.setEnabled(false);
        socket_.Close();
    }

    // The order matters: members are destroyed from the last up, so the notifier goes before the
    // socket it watches.
    Descriptor socket_;
    std::unique_ptr<LocalServer::Conversation> conversation_;
    QSocketNotifier notifier_;
    std::string received_;
};

} // namespace

struct LocalServer::Impl {
    Address address;
    Descriptor socket;
    // Empty until `Serve`, because a notifier needs Qt's event handling, and `Claim` must do
    // without it.
    std::optional<QSocketNotifier> notifier;
    std::list<Client> clients;

    void Accept(std::unique_ptr<Conversation> conversation)
    {
        // The flags of the listening socket do not pass to an accepted one, so they are asked for
        // again.
        Descriptor client{accept4(socket.Number(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!client.IsOpen() || !PeerIsThisUser(client))
            return;
        // Those that hung up go first; if 64 are still left, the oldest, at the front, gives way.
        // None of them is inside `OnLine` at this point, since that must not run the event loop.
        clients.remove_if([](const Client& other) { return other.HasHungUp(); });
        if (clients.size() == MostClients)
            clients.pop_front();
        clients.emplace_back(std::move(client), std::move(conversation));
    }
};

std::unique_ptr<LocalServer> LocalServer::Claim(std::string_view name)
{
    const auto address = AddressOf(name);
    if (!address)
        return nullptr;

    // Held from the test to the listen, so that nobody takes a socket that is being set up for a stale one.
    const Descriptor lock = Descriptor::Open(address->folder, O_RDONLY | O_DIRECTORY);
    // The lock is on the folder, so claims of different names wait for each other too. It ends
    // when the descriptor closes on return. A connection that succeeds shows that another server
    // is there.
    if (!lock.IsOpen() || flock(lock.Number(), LOCK_EX) != 0 || Connect(*address).IsOpen())
        return nullptr;

    // The socket file outlives a process that was killed, and `bind` fails on a name that exists.
    unlink(address->native.sun_path);
    Descriptor socket = NewSocket();
    // Set before `bind`, which on Linux creates the file with the socket's mode, so the file never
    // has wider permissions. From `listen` on, clients queue up until `Serve`.
    if (fchmod(socket.Number(), S_IRUSR | S_IWUSR) != 0 ||
        bind(socket.Number(), address->Generic(), sizeof address->native) != 0 ||
        listen(socket.Number(), SOMAXCONN) != 0)
        return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->address = *address;
    impl->socket = std::move(socket);
    return std::make_unique<LocalServer>(std::move(impl));
}

LocalServer::LocalServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalServer::~LocalServer()
{
    // The name goes before the socket closes, since `impl_` is destroyed only after this body.
    unlink(impl_->address.native.sun_path);
}

void LocalServer::Serve(std::function<std::unique_ptr<Conversation>()> newConversation)
{
    impl_->notifier.emplace(impl_->socket.Number(), QSocketNotifier::Read);
    QObject::connect(&*impl_->notifier, &QSocketNotifier::activated,
                     [this, newConversation] { impl_->Accept(newConversation()); });
}

std::optional<std::string> RefusedSocketFolder()
{
    RuntimeFolder folder = FindRuntimeFolder();
    return folder.isPrivate ? std::nullopt : std::optional(std::move(folder.path));
}

bool SendToLocalServer(std::string_view name, const std::vector<std::string>& lines)
{
    const auto address = AddressOf(name);
    const Descriptor socket = address ? Connect(*address) : Descriptor{};
    if (!socket.IsOpen() ||
        !std::ranges::all_of(lines, [&](const std::string& line) { return SendLine(socket, line); }))
        return false;

    std::string replies;
    // Replies are counted by their line ends, so three lines wait for three. With no lines, a
    // connection alone is enough.
    while (std::ranges::count(replies, '\n') < std::ssize(lines)) {
        pollfd waiting{socket.Number(), POLLIN, 0};
        // The limit of 5000 ms is for each wait, not for all of them. Running out of time is still
        // a success, because the lines already lie in the server's socket. An interrupted `poll`
        // goes on to `Receive`, which finds nothing and lets the loop wait again.
        if (poll(&waiting, 1, ReplyWaitMilliseconds) == 0)
            return true;
        if (!Receive(socket, replies))
            return false;
    }
    return true;
}

} // namespace jarv
