/*
 * Shows the editor's options in a dialog and writes them back when Update is accepted. One table
 * ties each plain check box to its option, and the constructor and Store both walk it, so that
 * loading and storing stay in step. Options that are inverted, grouped or numeric are handled by
 * hand in both places. Update checks the tab size first, and only then stores and closes; until
 * that point the options are untouched.
 */
#include "shell/dialogs/EditorOptionsDialog.h"

#include "resources/dialogs/OptionsDialogs.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

namespace id = EditorOptionsControl;

constexpr int LargestTabSize = 9;

struct SwitchBox {
    int control;
    bool OptionValues::*option;
};

// A new plain switch needs just a row here to be both shown and stored.
constexpr SwitchBox SwitchBoxes[] = {
    {id::LineWrap, &OptionValues::LineWrap},
    {id::AutoBackup, &OptionValues::AutoBackup},
    {id::SearchInclude, &OptionValues::SearchInclude},
    {id::SmartIndent, &OptionValues::SmartIndent},
    {id::SmartBrace, &OptionValues::SmartBrace},
    {id::SmartTemplate, &OptionValues::SmartTemplate},
    {id::RestoreFiles, &OptionValues::RestoreFiles},
    {id::RestoreSize, &OptionValues::RestoreSize},
    {id::RestoreDirectory, &OptionValues::RestoreDirectory},
    {id::Margin, &OptionValues::HasMargin},
    {id::BriefCursor, &OptionValues::BriefCursor},
    {id::MultipleCopies, &OptionValues::MultipleCopies},
    {id::InsertAfterCursor, &OptionValues::InsertAfterCursor},
    {id::AltCodes, &OptionValues::AllowAlt},
    {id::CtrlCodes, &OptionValues::AllowControl},
    {id::UnixRead, &OptionValues::FileRead},
    {id::UnixWrite, &OptionValues::FileWrite},
    {id::OemRead, &OptionValues::OEMRead},
    {id::OemWrite, &OptionValues::OEMWrite},
    {id::FileMustExist, &OptionValues::FileMustExist},
};

struct ModeButton {
    int control;
    ShowMode mode;
};

constexpr ModeButton ModeButtons[] = {
    {id::CreateTiled, ShowMode::Normal},
    {id::CreateMinimized, ShowMode::Minimized},
    {id::CreateMaximized, ShowMode::Maximized},
    {id::CreateDefault, ShowMode::Restore},
};

// A mode that is not in the table shows as CreateDefault, and Store then writes ShowMode::Restore
// unless another button is chosen.
int ButtonOf(ShowMode displayMode)
{
    for (const auto& [control, mode] : ModeButtons) {
        if (mode == displayMode)
            return control;
    }
    return id::CreateDefault;
}

} // namespace

EditorOptionsDialog::EditorOptionsDialog(KitWindow& parent, OptionValues& options)
    : DialogBase(parent, EditorOptionsLayout(), HelpNumber::EditorOptions),
      options_(options),
      tabSize_(*this, id::TabSize),
      lineWrap_(*this, id::LineWrap),
      wrapColumn_(*this, id::WrapColumn),
      autoBackup_(*this, id::AutoBackup),
      backupInterval_(*this, id::BackupInterval),
      searchPath_(*this, id::SearchPath)
{
    for (const auto& [control, option] : SwitchBoxes)
        SetChecked(control, options.*option);
    SetChecked(id::TabsAsSpaces, !options.UseTabs);
    // There are two states only: a mode of 2 would show as IndentBraces and be stored as 1.
    SetChecked(options.SmartBraceMode != 0 ? id::IndentBraces : id::NormalBraces);
    SetChecked(ButtonOf(options.DisplayMode));
    wrapColumn_.SetNumber(options.WrapColumn);
    backupInterval_.SetNumber(options.BackupInterval);
    searchPath_.SetText(options.DefaultSearchPath);
    ShowTabSize();
    // Reads the two boxes, so it comes after the loop that ticks them.
    EnableNumbers();

    lineWrap_.OnClick([this] { EnableNumbers(); });
    autoBackup_.OnClick([this] { EnableNumbers(); });
    OnClick(id::Update, [this] { Update(); });
}

// Wraps the control just for this call, which spares a member for each box in the table.
bool EditorOptionsDialog::IsChecked(int id)
{
    return KitCheckBox(*this, id).IsChecked();
}

void EditorOptionsDialog::SetChecked(int id, bool checked)
{
    KitCheckBox(*this, id).SetChecked(checked);
}

void EditorOptionsDialog::ShowTabSize()
{
    tabSize_.SetNumber(options_.TabSize);
    tabSize_.SelectAll();
    tabSize_.SetFocus();
}

void EditorOptionsDialog::EnableNumbers()
{
    wrapColumn_.SetEnabled(lineWrap_.IsChecked());
    backupInterval_.SetEnabled(autoBackup_.IsChecked());
}

void EditorOptionsDialog::Update()
{
    // Sizes 1 to 9 pass. For 0 or 10 the dialog stays open, and ShowTabSize puts back the size
    // still held in the options.
    if (const int tabSize = LeadingNumber(tabSize_.GetText()); tabSize < 1 || tabSize > LargestTabSize) {
        Refuse(Text::InvalidTabSize);
        ShowTabSize();
        return;
    }
    Store();
    EndDialog(true);
}

void EditorOptionsDialog::Store()
{
    for (const auto& [control, option] : SwitchBoxes)
        options_.*option = IsChecked(control);
    // With no button ticked, the former mode stays.
    for (const auto& [control, mode] : ModeButtons) {
        if (IsChecked(control))
            options_.DisplayMode = mode;
    }
    options_.UseTabs = !IsChecked(id::TabsAsSpaces);
    options_.SmartBraceMode = IsChecked(id::NormalBraces) ? 0 : 1;
    options_.TabSize = LeadingNumber(tabSize_.GetText());
    // Both numbers are stored even while their fields are disabled.
    options_.WrapColumn = LeadingNumber(wrapColumn_.GetText());
    options_.BackupInterval = LeadingNumber(backupInterval_.GetText());
    options_.DefaultSearchPath = searchPath_.GetText();

    // A zero column or interval switches its feature off even if the box is ticked, so these tests
    // must follow the loop that stores the boxes.
    if (options_.WrapColumn == 0)
        options_.LineWrap = false;
    if (options_.BackupInterval == 0)
        options_.AutoBackup = false;
}

} // namespace jarv
