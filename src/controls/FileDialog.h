#pragma once

#include "kit/ui/CommonDialogs.h"
#include "resources/HelpNumber.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// Asked, with a Save As dialog still open, whether a file that exists may be replaced.
using ReplaceQuestion = std::function<bool(const std::string& path)>;

/// "… already exists. Do you want to replace it?"
bool AskToReplace(const std::string& path);

/// What the Open and Save As dialogs share. Filters are written "description|pattern;pattern|…".
///
/// A chosen file's directory becomes the current one, and the next run starts there. While one file dialog is
/// on the screen, another gives nothing, as if cancelled. F1 opens the topic of its help number, and without
/// one the index.
class FileDialog {
public:
    /// The user's filters come first. Without any filter at all, the list stays as it was.
    void SetFilters(std::string_view defaultFilters, std::string_view userFilters, bool useDefaults);

protected:
    FileDialog(KitWindow& owner, std::string_view title, std::string_view filters,
               std::optional<HelpNumber> helpNumber);
    ~FileDialog() = default;

    /// Complete paths; none when cancelled.
    std::vector<std::string> Run(FileRequest::Kind kind, std::string_view proposedName = {},
                                 ReplaceQuestion mayReplace = {});

private:
    KitWindow& owner_;
    std::string title_;
    int helpNumber_;
    std::string directory_;
    std::string pattern_;
    std::vector<FileFilter> filters_;
};

/// Its read-only box is the option `FileReadOnly`.
class OpenFileDialog : public FileDialog {
public:
    OpenFileDialog(KitWindow& owner, std::string_view title, std::string_view filters = {},
                   std::optional<HelpNumber> helpNumber = {});

    std::optional<std::string> Run();
    std::vector<std::string> RunForSeveral();
};

/// Always starts in the current directory, and asks before a file is replaced.
class SaveAsFileDialog : public FileDialog {
public:
    SaveAsFileDialog(KitWindow& owner, std::string_view title, std::string_view filters = {},
                     std::optional<HelpNumber> helpNumber = {});

    std::optional<std::string> Run(std::string_view proposedName = {},
                                   ReplaceQuestion mayReplace = AskToReplace);
};

/// The filters of the File menu's dialogs.
inline constexpr std::string_view DefaultFileFilters = "C/C++ Files (*.c, *.cpp)    |*.c;*.cpp;*.cxx|"
                                                       "Header Files (*.h, *.hpp)   |*.h;*.hpp;*.hxx|"
                                                       "RC Files (*.rc, *.dlg, *.rh)|*.rc;*.dlg;*.rh|"
                                                       "Clipper Files (*.prg, *.ch) |*.prg;*.ch;|"
                                                       "Pascal Files (*.pas, *.h)   |*.pas;*.ch;|"
                                                       "Text Files (*.txt)          |*.txt|"
                                                       "All Files (*.*)             |*.*|";

} // namespace jarv
