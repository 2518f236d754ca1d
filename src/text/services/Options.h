#pragma once

#include "kit/ui/KitFont.h"
#include "kit/ui/KitWindow.h"
#include "text/services/IniFile.h"
#include "text/store/Position.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace jarv {

inline constexpr std::string_view DefaultKeymapName = "<Default Keymap>";

/// The options, each named after its INI key and starting at its default.
struct OptionValues {
    bool ToolBar = true;
    bool StatusBar = true;
    bool Clock24Hour = false;
    bool FileRead = false;  ///< Lines end in LF when read; otherwise only CR LF ends a line.
    bool FileWrite = false; ///< Lines are written with LF; otherwise with CR LF.
    bool OEMRead = false;
    bool OEMWrite = false;
    int SmartBraceMode = 0; ///< 1 indents the braces with the block.
    bool SmartBrace = true;
    bool SmartIndent = true;
    bool SmartTemplate = true;
    bool MakeSound = true;
    bool InsertMode = true;
    bool HasMargin = true;
    bool InsertAfterCursor = false;
    bool UseExplorer = false;
    bool SmallIconCaption = true;
    bool MultipleCopies = false;
    bool PrintFilter = true;
    bool PromptOnFileOpen = false;
    bool CheckOnReload = true;
    bool UseExternLead = true;
    bool FileReadOnly = false;
    bool FileMustExist = true;
    MarkKind MouseMark1 = MarkKind::Columns; ///< A plain drag.
    MarkKind MouseMark2 = MarkKind::Lines;   ///< With Ctrl.
    MarkKind MouseMark3 = MarkKind::Stream;  ///< With Shift.
    bool AllowAlt = false;
    bool AllowControl = false;
    bool BriefCursor = false;
    std::string DefaultSearchPath;
    bool SearchInclude = true;
    ShowMode DisplayMode = ShowMode::Maximized;
    int WrapColumn = 80;
    bool LineWrap = false;
    bool FileTrim = false;
    int TabSize = 3; ///< From 1 to 1024.
    bool UseTabs = false;
    bool RestoreDirectory = true;
    bool RestoreSize = false;
    bool RestoreFiles = true;
    bool AutoBackup = true;
    int BackupInterval = 4; ///< Minutes.
    std::string Keymap{DefaultKeymapName};
    bool UseDefaults = true;
    std::array<std::string, 9> Filters;
    std::string LastDirectoryUsed;
    std::string RegexLines;
    std::string RegexErrors;
    std::string RegexFunctions;
};

enum class ProgramDirectory {
    Help = 1,
    Program = 2,
    Backup = 4,
    Configuration = 8,
    Macros = 16,
    Examples = 32,
    Spelling = 64,
    Scripts = 128,
};

/// The configuration: read from the INI file beside the program when made, written back when destroyed.
/// `TheOptions` and `TheIniFile` are set for its life.
class Options : public OptionValues {
public:
    /// Also creates the program's directories where they are missing.
    explicit Options(const std::string& programFile);
    ~Options();

    bool Save();

    /// Ends in '/'.
    std::string Directory(ProgramDirectory directory) const;

    /// The path of one of the program's own files: as it is spelt on disk, or as given when there is none.
    std::string OwnFile(ProgramDirectory directory, std::string_view name) const;

    /// The nine filters, run together.
    std::string FilterString() const;

    void RestoreLastDirectory() const;

    const FontDescription& FontDetails() const { return fontDetails_; }
    /// Also writes them to the INI file.
    void SetFontDetails(const FontDescription& details);
    /// The font of documents and output windows.
    const KitFont& DisplayFont();

private:
    void Load();
    void SetupDirectories() const;

    IniFile iniFile_;
    std::string programDirectory_;
    FontDescription fontDetails_;
    std::optional<KitFont> displayFont_;
};

extern Options* TheOptions;

} // namespace jarv
