#include "kit/system/InputFile.h"

#include <fcntl.h>

namespace jarv {

InputFile::InputFile(const std::string& path)
{
    // The status comes first: if the file changes in between, it will later be taken for changed.
    const std::optional<FileStatus> status = StatusOf(path);
    if (!status || !status->isRegular)
        return;
    // A pipe or a device put at the name since is not waited on, nor read. Another file is what is read.
    Descriptor file = Descriptor::Open(path, O_RDONLY | O_NONBLOCK);
    const std::optional<FileStatus> opened = StatusOfOpenFile(file.Number());
    if (!opened || !opened->isRegular)
        return;
    status_ = opened->identity == status->identity ? *status : *opened;
    descriptor_ = std::move(file);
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
