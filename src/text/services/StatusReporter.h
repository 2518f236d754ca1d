#pragma once

#include "text/services/Messages.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace jarv {

enum class ReportKind {
    HeldError = -1, ///< Stays on the line, and for its first seconds no other report can replace it.
    Information = 0,
    Error = 16,
    Warning = 48,
    Refusal = 64,
};

/// The rules of the status line: which report is shown, how it sounds, and when it goes away.
class StatusReporter {
public:
    virtual ~StatusReporter() = default;

    void Report(std::string_view text, ReportKind kind);

    /// Sets the message without sound, whatever error is being held.
    void ShowStatusMessage(std::string_view text, bool temporary);

    /// The time-out check, to be called once a second.
    void ExpireMessage();

    const std::string& Message() const { return message_; }

    /// Reports how far an operation has come that does not return to the event loop meanwhile.
    void ReportProgress(std::string_view text);

protected:
    virtual void OnMessageChanged() {}
    /// The message must reach the screen now. Called a few times a second at most.
    virtual void OnProgress() {}

private:
    std::string message_;
    std::int64_t shownAt_ = 0;
    std::int64_t progressAt_ = 0;
    bool temporary_ = false;
    bool active_ = false;
    bool latched_ = false;
};

/// The frame's status bar. Reports made while there is none are dropped.
extern StatusReporter* TheStatusPanel;

void Report(std::string_view text, ReportKind kind = ReportKind::Information);

template <typename... Arguments>
void Report(Text entry, ReportKind kind = ReportKind::Information, const Arguments&... arguments)
{
    Report(LoadFormattedMessage(entry, arguments...), kind);
}

/// Reports why a command is not carried out, and gives the false that its handler returns.
template <typename Message, typename... Arguments>
bool Refuse(const Message& message, const Arguments&... arguments)
{
    Report(message, ReportKind::Refusal, arguments...);
    return false;
}

void ReportProgress(std::string_view text);

/// Information that stays on the line until something replaces it.
void ReportKept(std::string_view text);

} // namespace jarv
