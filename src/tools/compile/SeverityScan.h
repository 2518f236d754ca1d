#pragma once

#include "text/files/LineReader.h"
#include "tools/ErrorLineParser.h"
#include "tools/compile/BatchFiles.h"

#include <cstdint>

namespace jarv {

/// Looks for the worst line of an error file, a little at a time, because the file may be of any size.
class SeverityScan {
public:
    explicit SeverityScan(const BatchFiles& files);

    /// Reads on for a moment; nothing until the answer is known.
    std::optional<Severity> Continue();

private:
    LineReader reader_;
    ErrorLineParser parser_;
    std::string subject_;
    std::int64_t bytesLeft_; ///< A program left running in the background may write on for ever.
    Severity worst_ = Severity::None;
};

} // namespace jarv
