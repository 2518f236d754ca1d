/*
 * Keeps the one message of the status line and decides what may replace it. A held error latches
 * the line: `Report` then drops everything until `ExpireMessage` lifts the latch, while
 * `ShowStatusMessage` goes past it. Derived classes bring the text to the screen through the two
 * hooks.
 */
#include "text/services/StatusReporter.h"

#include "kit/system/Clock.h"

namespace jarv {
namespace {

constexpr int TimeOutSeconds = 8;
constexpr int ProgressMilliseconds = 200;

} // namespace

StatusReporter* TheStatusPanel = nullptr;

void StatusReporter::Report(std::string_view text, ReportKind kind)
{
    if (latched_)
        return;
    latched_ = kind == ReportKind::HeldError;
    // The cast works because the other kinds have the same numbers as their sounds; the -1 of
    // `HeldError` has no counterpart.
    SoundBeep(latched_ ? Sound::Error : static_cast<Sound>(kind));
    ShowStatusMessage(text, !latched_);
}

void StatusReporter::ShowStatusMessage(std::string_view text, bool temporary)
{
    active_ = true;
    temporary_ = temporary;
    shownAt_ = Milliseconds();
    if (text != message_) {
        message_ = text;
        OnMessageChanged();
    }
}

void StatusReporter::ExpireMessage()
{
    // Whole seconds are compared, so 8900 ms counts as 8 and the message stays until 9000 ms have
    // passed.
    if (!active_ || (Milliseconds() - shownAt_) / 1000 <= TimeOutSeconds)
        return;
    active_ = false;
    latched_ = false;
    // A held error loses its latch but keeps its text, until another report comes.
    if (temporary_) {
        message_.clear();
        OnMessageChanged();
    }
}

void StatusReporter::ReportProgress(std::string_view text)
{
    Report(text, ReportKind::Information);
    // Only the hook is limited to once in 200 ms; the message itself is updated by every call that
    // is not held off.
    if (const std::int64_t now = Milliseconds(); now - progressAt_ >= ProgressMilliseconds) {
        progressAt_ = now;
        OnProgress();
    }
}

void Report(std::string_view text, ReportKind kind)
{
    if (TheStatusPanel)
        TheStatusPanel->Report(text, kind);
}

void ReportProgress(std::string_view text)
{
    if (TheStatusPanel)
        TheStatusPanel->ReportProgress(text);
}

void ReportKept(std::string_view text)
{
    Report(text);
    // The report may have been dropped in favour of a held error. Comparing the text first keeps
    // this call from overwriting that error.
    if (TheStatusPanel && TheStatusPanel->Message() == text)
        TheStatusPanel->ShowStatusMessage(text, false);
}

} // namespace jarv
