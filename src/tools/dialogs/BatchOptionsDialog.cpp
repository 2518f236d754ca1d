#include "tools/dialogs/BatchOptionsDialog.h"

#include "text/files/Paths.h"
#include "text/services/StatusReporter.h"
#include "tools/Programs.h"
#include "tools/ShellText.h"
#include "tools/compile/BatchSettings.h"
#include "tools/dialogs/FieldChecks.h"

namespace jarv {
namespace {

constexpr std::string_view AskProgramCorrect =
    "Jarv could not locate the '%s' file. If the file name is correct, make\n"
    "sure the file is located in PATH statement of the 'AUTOEXEC.BAT' or\n"
    "make sure this file it is located in the same directory as the source file\n"
    "being compiled or built.\n\nHas the file been entered correctly?";

} // namespace

BatchOptionsDialog::BatchOptionsDialog(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber,
                                       BatchSettings& settings)
    : DialogBase(parent, layout, helpNumber), settings_(settings), keptRunFile_(settings.runFile)
{
    (settings.writesBatchFile ? useJarvFile_ : useOtherFile_).SetChecked(true);
    runFile_.SetText(settings.runFile);
    debug_.SetChecked(settings.debug);
    display_.Set(settings.display);

    useJarvFile_.OnClick([this] { ShowChosenMode(); });
    useOtherFile_.OnClick([this] { ShowChosenMode(); });
    capture_.OnClick([this] { OnCapture(); });
    commandLine_.OnChange([this] { CommandLineChanged(); });
}

void BatchOptionsDialog::ShowChosenMode()
{
    if (runFile_.IsEnabled())
        keptRunFile_ = runFile_.GetText();
    const bool jarvFile = UsesJarvFile();
    runFile_.SetText(jarvFile                        ? BatchFileName
                     : keptRunFile_ == BatchFileName ? std::string_view()
                                                     : keptRunFile_);
    runFile_.SetEnabled(!jarvFile);
    debug_.SetEnabled(jarvFile);
    commandLine_.SetEnabled(jarvFile);
    SetCommandLine(jarvFile ? FirstCommandLine() : "");
    SelectAndFocus(jarvFile ? commandLine_ : runFile_);
}

void BatchOptionsDialog::SetCommandLine(std::string_view line)
{
    commandLine_.SetText(line);
    CommandLineChanged();
}

void BatchOptionsDialog::EditCommandLine()
{
    SelectAndFocus(commandLine_);
}

void BatchOptionsDialog::CommandLineChanged()
{
    capture_.SetChecked(CommandLine().starts_with(ErrorHelperPrefix));
    capture_.SetEnabled(!CommandLine().empty());
    OnCommandLineChanged();
}

void BatchOptionsDialog::OnCapture()
{
    std::string line = CommandLine();
    if (capture_.IsChecked())
        line.insert(0, ErrorHelperPrefix);
    else if (line.starts_with(ErrorHelperPrefix))
        line.erase(0, ErrorHelperPrefix.size());
    SetCommandLine(line);
}

bool BatchOptionsDialog::CheckCommandLine()
{
    return CheckProgram(commandLine_);
}

bool BatchOptionsDialog::CheckProgram(KitEdit& field)
{
    const std::string line = field.GetText();
    if (line.starts_with(ErrorHelperPrefix) && !LocateProgram(ErrorHelperName)) {
        ReportMissingHelper();
        return Reject(field);
    }
    const std::string program = FirstWord(line).word;
    if (LocateProgram(program) || LocateProgram(line))
        return true;

    SoundBeep(Sound::Error);
    const std::string question = FormatMessageText(AskProgramCorrect, {ShortName(program)});
    return ShowMessageBoxOwned(*this, question, ErrorCaption, MessageStyle::YesNo) == Answer::Yes ||
           Reject(field);
}

bool BatchOptionsDialog::StoreSettings()
{
    if (!UsesJarvFile()) {
        if (!CheckProgram(runFile_))
            return false;
        settings_.runFile = runFile_.GetText();
    }
    settings_.wait = true;
    settings_.debug = debug_.IsChecked();
    settings_.writesBatchFile = UsesJarvFile();
    settings_.display = display_.Get();

    const bool unseen =
        settings_.display == RunDisplay::Hidden || settings_.display == RunDisplay::MinimizedInactive;
    if (!settings_.debug || !unseen)
        return true;
    settings_.display = RunDisplay::Maximized;
    display_.Set(settings_.display);
    Report(Text::DisplayModeNotForDebug, ReportKind::HeldError);
    return false;
}

} // namespace jarv
