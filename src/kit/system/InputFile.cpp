#include "kit/system/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace jarv {

InputFile::InputFile(const std::string& path)
{
    // The status comes first: if the file changes in between, it will later be taken for changed.
    const std::optional<FileStatus> status = StatusOf(path);
    if (!status || !status->isRegular)
        return;
    status_ = *status;
    descriptor_ = Descriptor::Open(path, O_RDONLY);
}

bool InputFile::ChangedSinceOpened() const
{
    struct stat now;
    return fstat(descriptor_.Number(), &now) != 0 || now.st_size != status_.size ||
           now.st_mtim.tv_sec != status_.modifiedSeconds ||
           now.st_mtim.tv_nsec != status_.modifiedNanoseconds;
}

} // namespace jarv
