#include "kit/system/InputFile.h"

#include <fcntl.h>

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

InputFile::InputFile(Descriptor file)
{
    const std::optional<FileStatus> status = StatusOfOpenFile(file.Number());
    if (!status || !status->isRegular || !file.Rewind())
        return;
    status_ = *status;
    descriptor_ = std::move(file);
}

bool InputFile::ChangedSinceOpened() const
{
    const std::optional<FileStatus> now = StatusOfOpenFile(descriptor_.Number());
    return !now || !now->HasSameContentStamp(status_);
}

} // namespace jarv
