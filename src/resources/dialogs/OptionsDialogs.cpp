/*
 * Describes the dialogs for the editor options and the file filters. Both prepare the contents of
 * their group boxes as lists or nested items and then arrange the groups above a row of buttons.
 * The controls carry no values here, only ids, captions and sizes, so the current settings have to
 * be put in and read back through the ids in the header.
 */
#include "resources/dialogs/OptionsDialogs.h"

namespace jarv {

using namespace layout;

// Arranges seven groups in three rows: display mode and general, then typing, editing and files,
// then startup and locating files. The order of the controls follows the screen and not the order
// of their ids.
DialogLayout EditorOptionsLayout()
{
    namespace id = EditorOptionsControl;
    // The grid has four columns, so each setting must supply four cells: check box, caption,
    // number and unit. That is why the first two rows also end in a label: without it the next
    // check box would move up into the fourth column.
    const LayoutItem numbers = Grid(4, {
                                           CheckBox(id::TabsAsSpaces, "&Tabs as spaces"),
                                           Label("Tab &Size"),
                                           NumberEdit(id::TabSize, 5),
                                           Label(""),
                                           CheckBox(id::LineWrap, "&Line Wrap"),
                                           Label("&Wrap at Column"),
                                           NumberEdit(id::WrapColumn, 5),
                                           Label(""),
                                           CheckBox(id::AutoBackup, "&Automatic backup"),
                                           Label("&Interval"),
                                           NumberEdit(id::BackupInterval, 5),
                                           Label("minutes"),
                                       });
    // These four are alternatives of one choice, so the code that fills the dialog should select a
    // single one of them.
    const Items displayModes{
        RadioButton(id::CreateMaximized, "Create maximized"),
        RadioButton(id::CreateTiled, "Create tiled"),
        RadioButton(id::CreateMinimized, "Create minimized"),
        RadioButton(id::CreateDefault, "Create default"),
    };
    // Mixes two kinds of setting: the three check boxes are independent of each other, while the
    // two radio buttons are alternatives for the placing of braces.
    const Items typing{
        CheckBox(id::SmartIndent, "Smart cursor indenting    "),
        CheckBox(id::SmartBrace, "Smart cursor bracing  "),
        CheckBox(id::SmartTemplate, "Smart templating   "),
        RadioButton(id::IndentBraces, "Indent &braces"),
        RadioButton(id::NormalBraces, "&Normal braces"),
    };
    const Items editing{
        CheckBox(id::Margin, "Display a left margin     "),
        CheckBox(id::BriefCursor, "Brief column paste mode   "),
        CheckBox(id::InsertAfterCursor, "Lines insert after cursor "),
        CheckBox(id::AltCodes, "Display Alt key codes     "),
        CheckBox(id::CtrlCodes, "Display Ctrl key codes    "),
    };
    // Reading and writing have separate boxes for Unix and for OEM text, so a file can be read in
    // one form and written in another.
    const Items files{
        CheckBox(id::UnixRead, "Read file as Unix text      "),
        CheckBox(id::UnixWrite, "Write file as Unix text        "),
        CheckBox(id::OemRead, "Read file as OEM text"),
        CheckBox(id::OemWrite, "Write file as OEM text  "),
        CheckBox(id::FileMustExist, "File to open must exist"),
        CheckBox(id::MultipleCopies, "Allow multiple file copies"),
    };
    const Items startup{
        CheckBox(id::RestoreFiles, "Restore files on startup  "),
        CheckBox(id::RestoreSize, "Restore size on startup   "),
        CheckBox(id::RestoreDirectory, "Restore directory on startup"),
    };
    const LayoutItem searching = Stack({
        Row({Label("Search &Path:"), Edit(id::SearchPath, 36)}),
        CheckBox(id::SearchInclude, " Als&o search the INCLUDE environment variable"),
    });
    return {1500, "Editor Options",
            Stack({
                Row({Group("Display &Mode:", displayModes), Group("General", {numbers})}),
                Row({Group("Typing", typing), Group("Editing", editing), Group("Files", files)}),
                Row({Group("Startup", startup), Group("Locating Files", {searching})}),
                Row({
                    Stretch(),
                    DefaultButton(id::Update, "&Update"),
                    Button(DialogButton::Cancel, "&Cancel"),
                    Button(DialogButton::Help, "&Help"),
                }),
            })};
}

// Makes the nine filter rows in a loop, so that captions and ids stay in step.
DialogLayout FilterOptionsLayout()
{
    namespace id = FilterOptionsControl;
    // The length of this array sets the number of filter fields. Each caption has its own digit as
    // mnemonic, from 1 to 9.
    constexpr std::string_view Prompts[] = {
        "Filter #&1:", "Filter #&2:", "Filter #&3:", "Filter #&4:", "Filter #&5:",
        "Filter #&6:", "Filter #&7:", "Filter #&8:", "Filter #&9:",
    };
    Items filters;
    // Each pass adds a label and its field, and the id goes up by one: "Filter #&1:" gets 2701 and
    // "Filter #&9:" gets 2709. The counter ends at 2710, which is UseDefaults, so a tenth prompt
    // would give two controls the same id unless the ids after the filters are moved first.
    for (int field = id::FirstFilter; const std::string_view prompt : Prompts)
        filters.insert(filters.end(), {Label(prompt), Edit(field++, 50)});

    // The eighteen items fill nine rows of two columns, with each label to the left of its field.
    return {2700, "Filter Options",
            Stack({
                Group("File Extension Filters", {Grid(2, filters)}),
                CheckBox(id::UseDefaults, "&Also use the default filters"),
                Row({
                    Button(id::Example, "&Example"),
                    Stretch(),
                    DefaultButton(id::Update, "&Update"),
                    Button(DialogButton::Cancel, "&Cancel"),
                    Button(DialogButton::Help, "&Help"),
                }),
            })};
}

} // namespace jarv
