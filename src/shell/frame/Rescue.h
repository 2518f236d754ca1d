#pragma once

namespace jarv {

class EditorFrame;

/// For a program that cannot go on: writes every modified document to the backup folder, with a list of
/// them there that the next start shows.
void RescueDocuments(const EditorFrame& frame) noexcept;

/// While it lives, a program that ends for an exception that nobody catches, or one that cannot be thrown,
/// first rescues the documents of the frame.
class RescueOnTermination {
public:
    explicit RescueOnTermination(const EditorFrame& frame);
    ~RescueOnTermination();
    RescueOnTermination(const RescueOnTermination&) = delete;
    RescueOnTermination& operator=(const RescueOnTermination&) = delete;

private:
    void (*previous_)();
};

/// Says where the documents of the last rescue are, once.
void ReportRescuedDocuments();

} // namespace jarv
