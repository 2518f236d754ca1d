/*
 * Talks to the editor's socket from the client's side and checks the replies, the windows that
 * open and who is turned away. A Client sends raw bytes and collects answers without blocking,
 * because the editor's message loop runs in the same thread and has to get its turn in between.
 * AwaitReplies does that alternation. The last tests cover the hand-over from a second start,
 * requests that arrive during a command, and the claim on the socket itself.
 */
#include "shell/desktop/DdeServer.h"

#include "editor/EditorFrame.h"
#include "kit/system/Descriptor.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

#include <future>

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace jarv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string SocketPath()
{
    return *GetEnvironment("XDG_RUNTIME_DIR") + "/Jarv16";
}

class Client {
public:
    Client()
    {
        // The address starts zeroed and the copy stops one byte short, so the path stays
        // terminated.
        sockaddr_un address{AF_UNIX, {}};
        SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);
        // A Unix stream connection is complete once it is queued, so this does not wait for the
        // editor to accept it.
        EXPECT_EQ(connect(socket_.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    // Without MSG_NOSIGNAL, writing to an editor that has hung up would end the test program with
    // SIGPIPE.
    void Send(std::string_view bytes) { send(socket_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Everything that has come back so far, and "<closed>" when the editor has hung up.
    std::string Replies()
    {
        char buffer[256];
        ssize_t count = 0;
        while ((count = recv(socket_.Number(), buffer, sizeof buffer, 0)) > 0)
            replies_.append(buffer, count);
        // A count of 0 is an orderly hang-up, and EAGAIN only means that nothing more is waiting.
        // Another error, such as a reset, counts as closed too. The mark is not stored, but the
        // replies are, so expectations name the whole conversation.
        return count == 0 || errno != EAGAIN ? replies_ + "<closed>" : replies_;
    }

private:
    Descriptor socket_{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    std::string replies_;
};

class Dde : public test::EditorTest {
protected:
    Dde() { Start(); }

    void AwaitReplies(Client& client, std::string_view expected)
    {
        // A request is acknowledged before its file is opened, so the editor must settle before a
        // test looks at the windows.
        user.WaitUntil([&] { return client.Replies() == expected; });
        user.Settle();
    }
};

TEST_F(Dde, AnOpenRequestOpensItsFile)
{
    const std::string path = sandbox.Write("a b.c", "text\n");
    Client client;
    // The first line names the topic and gets an ACK of its own, hence two for one request. Mixed
    // case and a carriage return are accepted here.
    client.Send("System\r\n[open(\"" + path + "\")]\n");
    AwaitReplies(client, "ACK\nACK\n");
    EXPECT_THAT(WindowTitles(), ElementsAre(path));
    EXPECT_EQ(StatusOf(SocketPath())->permissions & 0077, 0U);

    client.Send("[print(\"x\")]\n");
    AwaitReplies(client, "ACK\nACK\nACK\n");
    EXPECT_EQ(StatusLine(), "Error: Failed to execute DDE command '[print(\"x\")]'\n");
}

TEST_F(Dde, BadClientsStallNobody)
{
    // The silent client never sends a byte; the good one must be answered all the same.
    Client silent, rubbish, endless, good;
    rubbish.Send("\x01\xFF what\n");
    endless.Send("system\n" + std::string(100'000, 'x'));
    good.Send("system\n");

    AwaitReplies(rubbish, "<closed>");
    AwaitReplies(endless, "ACK\n<closed>");
    AwaitReplies(good, "ACK\n");
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(Dde, AnotherUserIsTurnedAwayEvenWhenTheSocketCanBeReached)
{
    constexpr uid_t Nobody = 65534;
    if (seteuid(Nobody) != 0)
        GTEST_SKIP() << "Only root can be two users";
    // seteuid also moves the identity used for file access. Setting that one back to root lets the
    // connection reach the socket, while the effective user is still the stranger. The order
    // matters, since the connection is made in the constructor of Client.
    setfsuid(0);
    Client stranger;
    ASSERT_EQ(seteuid(0), 0);

    stranger.Send("system\n[open(\"" + sandbox.Write("a.c", "") + "\")]\n");
    AwaitReplies(stranger, "<closed>");
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(Dde, AHandOverCarriesAnyNameAndItsLine)
{
    const std::string name = "odd\n\"name\" \xFF.c";
    const std::string path = sandbox.Write(name, "1\n2\n3\n");
    // The hand-over waits for an answer from this editor, so it is started asynchronously while
    // this thread keeps the messages going.
    auto handedOver = std::async(HandOverToRunningInstance, HandOver{name, 3});
    user.WaitUntil([&] {
        user.Settle();
        return !WindowTitles().empty();
    });
    EXPECT_TRUE(handedOver.get());
    // A relative name was handed over, yet the document has the full path, with the line break,
    // quotes and odd byte intact.
    EXPECT_EQ(Doc().File().Name(), path);
    EXPECT_EQ(Doc().CurrentLineNumber(), 2);

    Exit();
    EXPECT_FALSE(HandOverToRunningInstance({name}));
}

TEST_F(Dde, ARequestWaitsWhileACommandRuns)
{
    const std::string first = Open("a.c", "");
    const std::string second = sandbox.Write("b.c", "");
    Client client;
    client.Send("system\n[open(\"" + second + "\")]\n");
    // Pumping messages without settling is enough for the acknowledgement but not for the opening,
    // so the first file is still active afterwards.
    while (client.Replies() != "ACK\nACK\n")
        PumpMessages();
    EXPECT_EQ(ActiveTitle(), first);
    user.Settle();
    EXPECT_EQ(ActiveTitle(), second);
}

TEST_F(Dde, OnlyASocketThatAnswersCountsAsAnEditor)
{
    // The editor started by the fixture already answers on the socket, so a second claim gets
    // nothing.
    EXPECT_EQ(LocalServer::Claim(ServiceName), nullptr);
    Exit();
    sandbox.Write(SocketPath(), "left by a crash");
    EXPECT_NE(LocalServer::Claim(ServiceName), nullptr);
}

} // namespace
} // namespace jarv
