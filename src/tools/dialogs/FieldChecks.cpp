#include "tools/dialogs/FieldChecks.h"

#include "kit/system/FileSystem.h"
#include "kit/ui/KitControls.h"
#include "text/services/StatusReporter.h"

namespace jarv {

bool CheckWorkingDirectory(const std::string& directory)
{
    if (directory.empty() || IsDirectory(directory))
        return true;
    Report(Text::NoSuchDirectory, ReportKind::HeldError);
    return false;
}

void SelectAndFocus(KitEdit& field)
{
    field.SetFocus();
    field.SelectAll();
}

bool Reject(KitEdit& field)
{
    SelectAndFocus(field);
    return false;
}

} // namespace jarv
