#pragma once

#include <memory>

namespace jarv {

/// While it lives, a program that comes to a sudden end, however that comes, first writes every modified
/// document to the backup folder, with a list of them there that the next start shows. That allocates
/// nothing, and waits for nothing but, for a few seconds at most, the rescue of another instance into the
/// same folder, whose files it leaves alone.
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
