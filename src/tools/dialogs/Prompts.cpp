#include "tools/dialogs/Prompts.h"

#include "controls/FileDialog.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/KitControls.h"
#include "text/services/StatusReporter.h"

namespace jarv {

std::optional<std::string> AskForExistingFile(KitWindow& parent, std::string_view title,
                                              std::string_view filters)
{
    return OpenFileDialog(parent, title, filters).Run();
}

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
