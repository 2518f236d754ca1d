/*
 * Lays out five dialogs for running compilers, projects and programs. Compiler Options and Project
 * Options are put together from the same two building blocks and differ in the list of command
 * lines and in the buttons. Program Arguments and DOS Command Line each set a two-column grid
 * above a row of buttons. The functions only describe controls and their places; none of them
 * reads or fills one.
 */
#include "resources/dialogs/ToolDialogs.h"

namespace jarv {

using namespace layout;

namespace {

LayoutItem CancelButton()
{
    return Button(DialogButton::Cancel, "&Cancel");
}

LayoutItem HelpButton()
{
    return Button(DialogButton::Help, "&Help");
}

// Used by both batch dialogs, so a control added or renumbered here changes in both.
LayoutItem BatchSettingsGroups()
{
    namespace id = BatchOptionsControl;
    const Items runFile = {
        RadioButton(id::UseJarvFile, "Use &Jarv file"),
        RadioButton(id::UseOtherFile, "Use &other file"),
        Row({Label("&Run file:"), Edit(id::RunFile, 28)}),
        CheckBox(id::Debug, "Help to &debug the session"),
    };
    const Items display = {
        RadioButton(id::Maximized, "&Maximized"),
        RadioButton(id::Normal, "&Normal"),
        RadioButton(id::Minimized, "M&inimized"),
        RadioButton(id::Hidden, "&Hidden"),
    };
    return Row({Group("Batch File", runFile), Group("Display", display)});
}

LayoutItem BatchCommandLine()
{
    namespace id = BatchOptionsControl;
    // SAMPLE is part of what the user is told to type, so a new caption would change the rule for
    // command lines entered earlier.
    return Stack({
        Label("Command &line, with SAMPLE in the place of the file:"),
        Edit(id::CommandLine, 52),
        CheckBox(id::CaptureErrors, "Capture standard &error"),
    });
}

} // namespace

DialogLayout CompilerOptionsLayout()
{
    namespace id = BatchOptionsControl;
    const Items fields = {
        BatchSettingsGroups(),
        BatchCommandLine(),
        Label("Ins&talled command lines:"),
        ListBox(id::Commands, 52, 5),
    };
    // The stretch splits the column: OK, Cancel and Help stay at the top, and the buttons for the
    // list of command lines move to the bottom.
    const Items buttons = {
        DefaultButton(DialogButton::Ok, "&OK"),
        CancelButton(),
        HelpButton(),
        Stretch(),
        Button(id::Add, "&Add"),
        Button(id::Update, "&Update"),
        Button(id::Delete, "&Delete"),
    };
    return {1200, "Compiler Options", Row({Stack(fields), Stack(buttons)})};
}

DialogLayout ProjectOptionsLayout()
{
    // Without a list of command lines there is no Add or Delete, and Update takes the place of OK
    // as the default button.
    const Items buttons = {DefaultButton(BatchOptionsControl::Update, "&Update"), CancelButton(),
                           HelpButton(), Stretch()};
    return {3400, "Project Options",
            Row({Stack({BatchSettingsGroups(), BatchCommandLine()}), Stack(buttons)})};
}

DialogLayout ToolOptionsLayout()
{
    namespace id = ToolOptionsControl;
    // Captions and fields must alternate for the two-column grid: these eight items make four
    // rows.
    const Items texts = {
        Label("&Program:"),   Edit(id::Program, 44),   Label("&Menu text:"),         Edit(id::MenuText, 44),
        Label("Ar&guments:"), Edit(id::Arguments, 44), Label("Working director&y:"), Edit(id::Directory, 44),
    };
    const Items kinds = {
        RadioButton(id::Dos, "DO&S"),
        RadioButton(id::Windows, "&Windows"),
        RadioButton(id::CommandLine, "Command &Line"),
        Stretch(),
    };
    // These ids come from RunControl and equal those of the batch dialogs, although order and
    // captions differ.
    const Items displays = {
        RadioButton(id::Normal, "Run &normal"),
        RadioButton(id::Hidden, "Run hidd&en"),
        RadioButton(id::Minimized, "Run m&inimized"),
        RadioButton(id::Maximized, "Run ma&ximized"),
    };
    const Items options = {
        CheckBox(id::CaptureOutput, "Capture Standard &Output"),
        CheckBox(id::CaptureErrors, "Capture Standard &Error"),
        CheckBox(id::AskArguments, "As&k for arguments"),
        CheckBox(id::SaveFirst, "Sa&ve document before running"),
    };
    const Items fields = {
        Grid(2, texts),
        Row({Group("Kind", kinds), Group("Display", displays), Group("Options", options)}),
        Label("List of &Tools"),
        ListBox(id::Tools, 44, 6),
    };
    // Add is the default button although Find stands first; the default does not follow from the
    // position.
    const Items buttons = {
        Button(id::Find, "&Find..."),
        DefaultButton(id::Add, "&Add"),
        Button(id::Update, "&Update"),
        Button(id::Delete, "&Delete"),
        Stretch(),
        CancelButton(),
        HelpButton(),
    };
    return {1700, "Tool Options", Row({Stack(fields), Stack(buttons)})};
}

DialogLayout ProgramArgumentsLayout()
{
    namespace id = ProgramArgumentsControl;
    // Program is a label, so the user sees it but cannot edit it. It starts out empty.
    const Items fields = {
        Label("Program:"),       Label(id::Program, "", 44), Label("&Arguments:"),
        Edit(id::Arguments, 44), Label("&Directory:"),       Edit(id::Directory, 44),
    };
    const Items buttons = {Stretch(), DefaultButton(id::Run, "&Run"), CancelButton(), HelpButton()};
    return {1800, "Program Arguments", Stack({Grid(2, fields), Row(buttons)})};
}

DialogLayout DosCommandLayout()
{
    namespace id = DosCommandControl;
    // Unlike Program Arguments, this dialog has combo boxes for the arguments and the directory,
    // under ids of their own; Program and Run keep the same numbers.
    const Items fields = {
        Label("Program:"),           Label(id::Program, "", 44), Label("&Arguments:"),
        ComboBox(id::Arguments, 44), Label("&Directory:"),       ComboBox(id::Directory, 44),
    };
    const Items buttons = {Stretch(), DefaultButton(id::Run, "&Run"), Button(id::Find, "&Find..."),
                           CancelButton(), HelpButton()};
    return {3000, "DOS Command Line", Stack({Grid(2, fields), Row(buttons)})};
}

} // namespace jarv
