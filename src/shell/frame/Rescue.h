#pragma once

#include <memory>

namespace jarv {

/// Writes every modified document to the backup folder, with a list of them there that the next start shows.
/// It allocates nothing and takes no lock, so that it can run where the program cannot go on.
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
