/*
 * Holds the program's settings in memory and moves them to and from the INI file. One templated
 * list of keys serves both directions: with `SectionReader` it fills the values, with
 * `SectionWriter` it stores them. Construction locates the file, sets the two global pointers,
 * loads, and then creates the program's directories; destruction saves before it clears the
 * pointers. The font has a list of its own, which is written when the font is set and not by
 * `Save`.
 */
#include "text/services/Options.h"

#include "kit/system/FileSystem.h"
#include "kit/system/OwnFolder.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"

#include <type_traits>

namespace jarv {
namespace {

/// Far beyond any use, yet narrow enough for the columns of a line of tabs to be counted.
constexpr int WidestTab = 1024;

/// When a key is written to the INI file.
enum class Saved { Always, Never, UnlessEmpty };

/// Fills in values from one section. A missing key leaves its value alone.
struct SectionReader {
    // The current value is handed over as the fallback, so the defaults must be in place before
    // anything is read. The third parameter is ignored: a key marked `Saved::Never` is still read
    // when the file has it.
    template <typename Value>
    void operator()(std::string_view key, Value& value, Saved = Saved::Always) const
    {
        if constexpr (std::is_same_v<Value, std::string>)
            value = file.ReadString(section, key, value);
        else
            value = static_cast<Value>(file.ReadInt(section, key, static_cast<int>(value)));
    }

    const IniFile& file;
    std::string_view section;
};

struct SectionWriter {
    template <typename Value>
    void operator()(std::string_view key, const Value& value, Saved saved = Saved::Always) const
    {
        // Returning early leaves whatever the file already holds under that key. A `Saved::Never`
        // line that somebody typed into the file therefore survives each save.
        if (saved == Saved::Never || (saved == Saved::UnlessEmpty && value == Value{}))
            return;
        if constexpr (std::is_same_v<Value, std::string>)
            file.WriteString(section, key, value);
        else
            file.WriteInt(section, key, static_cast<int>(value));
    }

    IniFile& file;
    std::string_view section;
};

/// The one list of the options' keys, in the order in which they are written.
template <typename Section>
void TransferOptions(IniFile& file, OptionValues& options)
{
    // Reader and writer can stand in for each other here because both are aggregates with the file
    // first and the section second. A new option needs one line in this list to be both loaded and
    // saved.
    const Section editor{file, "Editor Options"};
    editor("WrapColumn", options.WrapColumn);
    editor("FileReadOnly", options.FileReadOnly);
    editor("FileMustExist", options.FileMustExist);
    editor("RestoreSize", options.RestoreSize);
    editor("FileRead", options.FileRead);
    editor("FileWrite", options.FileWrite);
    editor("OEMRead", options.OEMRead);
    editor("OEMWrite", options.OEMWrite);
    editor("LineWrap", options.LineWrap);
    editor("FileTrim", options.FileTrim);
    editor("DisplayMode", options.DisplayMode);
    editor("MultipleCopies", options.MultipleCopies);
    editor("PrintFilter", options.PrintFilter);
    editor("HasMargin", options.HasMargin);
    editor("ToolBar", options.ToolBar);
    editor("StatusBar", options.StatusBar);
    editor("InsertMode", options.InsertMode);
    editor("MakeSound", options.MakeSound);
    editor("SmartIndent", options.SmartIndent);
    editor("SmartBrace", options.SmartBrace);
    editor("SmartTemplate", options.SmartTemplate);
    editor("UseExplorer", options.UseExplorer);
    editor("SmallIconCaption", options.SmallIconCaption);
    editor("UseExternLead", options.UseExternLead);
    editor("TabSize", options.TabSize);
    editor("UseTabs", options.UseTabs);
    editor("AutoBackup", options.AutoBackup);
    editor("BackupInterval", options.BackupInterval);
    editor("RestoreFiles", options.RestoreFiles);
    editor("RestoreDirectory", options.RestoreDirectory);
    editor("CheckOnReload", options.CheckOnReload);
    editor("PromptOnFileOpen", options.PromptOnFileOpen);
    editor("InsertAfterCursor", options.InsertAfterCursor);
    editor("SearchInclude", options.SearchInclude);
    editor("DefaultSearchPath", options.DefaultSearchPath, Saved::UnlessEmpty);
    editor("Keymap", options.Keymap);
    editor("Clock24Hour", options.Clock24Hour, Saved::Never);
    editor("SmartBraceMode", options.SmartBraceMode, Saved::Never);

    const Section keyboard{file, "Keyboard Options"};
    keyboard("BriefCursor", options.BriefCursor);
    keyboard("AllowAlt", options.AllowAlt);
    keyboard("AllowControl", options.AllowControl);

    const Section mouse{file, "Mouse Options"};
    mouse("MouseMark1", options.MouseMark1, Saved::Never);
    mouse("MouseMark2", options.MouseMark2, Saved::Never);
    mouse("MouseMark3", options.MouseMark3, Saved::Never);

    const Section filters{file, "Filter Options"};
    filters("UseDefaults", options.UseDefaults);
    // The keys count from 1 and the array from 0, so `Filters[0]` is stored as "Filter1" and the
    // last one as "Filter9".
    for (int number = 1; std::string & filter : options.Filters)
        filters("Filter" + std::to_string(number++), filter);

    const Section history{file, "History"};
    history("LastDirectoryUsed", options.LastDirectoryUsed);

    const Section patterns{file, "RegularExpress"};
    patterns("Lines", options.RegexLines, Saved::Never);
    patterns("Errors", options.RegexErrors, Saved::Never);
    patterns("Functions", options.RegexFunctions, Saved::Never);
}

template <typename Section>
void TransferFontDetails(IniFile& file, FontDescription& details)
{
    const Section font{file, "Font Details"};
    font("Face", details.face);
    font("Family", details.pitchAndFamily);
    font("Weight", details.weight);
    font("Italic", details.italic);
    font("Underline", details.underline);
    font("StrikeOut", details.strikeOut);
    font("Height", details.height);
    font("Width", details.width);
}

struct SubDirectory {
    ProgramDirectory directory;
    std::string_view name;
};

// `ProgramDirectory::Program` has no entry on purpose of the lookup in `Directory`, which falls
// back to the program's own directory. An entry added here is also created at the next start.
constexpr SubDirectory SubDirectories[] = {
    {ProgramDirectory::Backup, "jbackup"},        {ProgramDirectory::Help, "jHelp"},
    {ProgramDirectory::Configuration, "jConfig"}, {ProgramDirectory::Macros, "jMacros"},
    {ProgramDirectory::Scripts, "jScript"},       {ProgramDirectory::Examples, "jExample"},
    {ProgramDirectory::Spelling, "jSpell"},
};

/// The path of the file whose name differs from the given one in case at most.
std::string AsSpeltOnDisk(const std::string& path)
{
    // An exact match wins without listing the directory. Otherwise the first name that is equal
    // but for case is taken: asked for "jarv.INI" where only "Jarv.ini" exists, this returns the
    // path of "Jarv.ini". With no match the path comes back unchanged, so a new file gets the name
    // that was asked for.
    if (FileExists(path))
        return path;
    const PathParts parts(path);
    for (const std::string& name : ListFiles(parts.dir)) {
        if (EqualsNoCase(name, parts.nameExt))
            return parts.dir + name;
    }
    return path;
}

} // namespace

Options* TheOptions = nullptr;

// `iniFile_` has to be declared before `programDirectory_`, since members are initialised in the
// order of their declaration and the directory is taken from the file's path. The font values
// given here are the defaults that `Load` falls back on.
Options::Options(const std::string& programFile)
    : iniFile_(AsSpeltOnDisk(IniFileName(FullPathName(programFile)))),
      programDirectory_(PathParts(iniFile_.Path()).dir),
      fontDetails_{.face = "Courier", .pitchAndFamily = 1}
{
    TheOptions = this;
    TheIniFile = &iniFile_;
    Load();
    SetupDirectories();
}

Options::~Options()
{
    // Saving comes first, while the members are still alive; `iniFile_` then flushes once more in
    // its own destructor. The pointers are cleared only if they belong to this object, so another
    // instance that has taken them over keeps them.
    Save();
    if (TheOptions == this) {
        TheOptions = nullptr;
        TheIniFile = nullptr;
    }
}

bool Options::Save()
{
    // Each save overwrites the directory that was loaded. `RestoreLastDirectory` must therefore
    // run before the first save, or it would only change to the directory that is current already.
    LastDirectoryUsed = CurrentDirectory();
    TransferOptions<SectionWriter>(iniFile_, *this);
    return iniFile_.Flush();
}

std::string Options::Directory(ProgramDirectory directory) const
{
    for (const SubDirectory& sub : SubDirectories) {
        if (sub.directory == directory)
            return JoinPath(programDirectory_, sub.name) + '/';
    }
    return programDirectory_;
}

std::string Options::OwnFile(ProgramDirectory directory, std::string_view name) const
{
    return AsSpeltOnDisk(JoinPath(Directory(directory), name));
}

std::string Options::FilterString() const
{
    std::string joined;
    // Nothing is put between the filters, so any separator has to be part of their own text.
    for (const std::string& filter : Filters)
        joined += filter;
    return joined;
}

void Options::RestoreLastDirectory() const
{
    if (RestoreDirectory)
        ChangeDirectory(LastDirectoryUsed);
}

void Options::SetFontDetails(const FontDescription& details)
{
    // A changed description drops the font, and `DisplayFont` builds a new one when next asked.
    // References that it returned earlier are then no longer valid. Equal details keep the font
    // and such references alive.
    if (details != fontDetails_)
        displayFont_.reset();
    fontDetails_ = details;
    // This only hands the values to the INI file object; they reach the disk with its next flush.
    TransferFontDetails<SectionWriter>(iniFile_, fontDetails_);
}

const KitFont& Options::DisplayFont()
{
    if (!displayFont_)
        displayFont_.emplace(fontDetails_);
    return *displayFont_;
}

void Options::Load()
{
    TransferFontDetails<SectionReader>(iniFile_, fontDetails_);
    TransferOptions<SectionReader>(iniFile_, *this);
    // A width out of range is replaced by the default, not moved to the nearest limit: 0 and 5000
    // both become 3. A fresh `OptionValues` supplies it, because the member has already been
    // overwritten by the file's value.
    if (TabSize < 1 || TabSize > WidestTab)
        TabSize = OptionValues().TabSize;
}

void Options::SetupDirectories() const
{
    for (const SubDirectory& sub : SubDirectories) {
        // What Jarv writes there names the documents of its user, and holds their text.
        if (sub.directory == ProgramDirectory::Backup)
            MakeOwnFolder(Directory(sub.directory));
        else
            MakeDirectory(Directory(sub.directory));
    }
}

} // namespace jarv
