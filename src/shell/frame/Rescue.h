#pragma once

#include <memory>

namespace jarv {

/// Writes every modified document to the backup folder, with a list of them there that the next start shows.
/// It allocates nothing, so that it can run where the program cannot go on, and waits for nothing but, for a
/// few seconds at most, the rescue of another instance into the same folder, whose files it leaves alone.
void RescueDocuments() noexcept;

/// While it lives, a program that comes to a sudden end, however that comes, first rescues its documents.
class RescueOnSuddenEnd {
public:
    RescueOnSuddenEnd();
    ~RescueOnSuddenEnd();
    RescueOnSuddenEnd(const RescueOnSuddenEnd&) = delete;
    RescueOnSuddenEnd& operator=(const RescueOnSuddenEnd&) = delete;

private:
    struct Prepared;
    std::unique_ptr<Prepared> prepared_;
};

/// Says where the documents of the last rescue are, once.
void ReportRescuedDocuments();

} // namespace jarv
