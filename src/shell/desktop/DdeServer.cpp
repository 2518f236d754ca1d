/*
 * Passes requests to open files between processes over a local socket. The sender writes a topic
 * line and then an encoded request; the receiving Conversation keeps its first line as the topic
 * and reads later lines as that topic demands. Under the system topic a line is a bracketed open
 * command, under the hand-over topic an encoded name with a line number. Both end in the same
 * OpenRequest callback.
 */
#include "shell/desktop/DdeServer.h"

#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view SystemTopic = "system";
constexpr std::string_view HandOverTopic = "JarvFileOpen";
constexpr std::string_view OpenCommand = "[open(\"";

/// A hand-over is "<line> <name>". A name may hold line ends, so it travels as pairs of letters.
std::string Encode(const HandOver& request)
{
    std::string text = std::to_string(request.line) + ' ';
    for (const unsigned char byte : request.name)
        text += {static_cast<char>('a' + byte / 16), static_cast<char>('a' + byte % 16)};
    return text;
}

std::optional<HandOver> Decode(std::string_view text)
{
    const auto fields = Split(text, " ");
    // Each byte takes two letters, so an odd count means a damaged request.
    if (fields.size() != 2 || fields[1].size() % 2 != 0 || !std::ranges::all_of(fields[1], IsLower))
        return std::nullopt;
    HandOver request{{}, LeadingNumber(fields[0])};
    for (auto pairs = fields[1]; !pairs.empty(); pairs.remove_prefix(2))
        request.name += static_cast<char>((pairs[0] - 'a') * 16 + (pairs[1] - 'a'));
    return request;
}

void ReportFailure(std::string_view format, std::string_view command)
{
    Report(FormatMessageText(format, {command}), ReportKind::Error);
}

/// A topic, and then one command a line.
class Conversation : public LocalServer::Conversation {
public:
    explicit Conversation(DdeServer::OpenRequest open) : open_(std::move(open)) {}

    bool OnLine(std::string_view line, const std::function<void(std::string_view)>& reply) override
    {
        // The system topic may come in any case, the hand-over topic must match exactly. Another
        // first line returns false without a reply.
        if (topic_.empty()) {
            if (!EqualsNoCase(line, SystemTopic) && line != HandOverTopic)
                return false;
            topic_ = line;
        } else if (topic_ == HandOverTopic) {
            OpenRequestedFile(line);
        } else if (!ExecuteCommand(line)) {
            ReportFailure("Error: Failed to execute DDE command '%s'\n", line);
        }
        // Commands that failed are acknowledged too; the failure is reported on this side only.
        reply("ACK");
        return true;
    }

private:
    void OpenRequestedFile(std::string_view line)
    {
        if (const auto request = Decode(line))
            open_(*request);
        else
            Report(Text::InternalError, ReportKind::Warning, "jfwkey01", "800");
    }

    bool ExecuteCommand(std::string_view command)
    {
        if (!command.starts_with(OpenCommand)) {
            ReportFailure("Warning: Unknown DDE command: %s\n", command);
            return false;
        }
        // For [open("a.txt")] the rest is a.txt")], and the name ends before its first quote. What
        // follows the quote is ignored, and the line stays 0.
        const std::string_view rest = command.substr(OpenCommand.size());
        const auto end = rest.find('"');
        if (end == std::string_view::npos) {
            ReportFailure("Error: Bad DDE command: %s\n", rest);
            return false;
        }
        open_({std::string(rest.substr(0, end))});
        return true;
    }

    DdeServer::OpenRequest open_;
    std::string topic_;
};

} // namespace

// The socket must not be null, as it starts serving here. Every conversation gets its own copy of
// the callback.
DdeServer::DdeServer(std::unique_ptr<LocalServer> socket, OpenRequest open) : socket_(std::move(socket))
{
    socket_->Serve([open] { return std::make_unique<Conversation>(open); });
}

bool HandOverToRunningInstance(const HandOver& request)
{
    // The path is completed here because the running editor may have another current directory. An
    // empty name stays empty, which only brings that editor forward.
    const std::string path = request.name.empty() ? "" : FullPathName(request.name);
    return SendToLocalServer(ServiceName, {std::string(HandOverTopic), Encode({path, request.line})});
}

} // namespace jarv
