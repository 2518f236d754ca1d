/*
 * Leads a print from the dialog to the finished job, and reports what went wrong. The device is
 * created at first use and shared by setup, print dialog and job, then dropped after
 * PrintDocument. The choice outlives it and is offered again the next time.
 */
#include "shell/print/Printer.h"

#include "editor/CommandTable.h"
#include "shell/print/PrintJob.h"
#include "text/services/Messages.h"
#include "text/store/Document.h"

namespace jarv {

namespace {

void ReportError(std::string_view title, Text reason)
{
    ShowMessageBox(LoadFormattedMessage(Text::NotPrinted, title, LoadMessage(reason)),
                   LoadMessage(Text::PrintErrorCaption), MessageStyle::Error);
}

} // namespace

KitPrinter& Printer::Device()
{
    return device_ ? *device_ : device_.emplace();
}

void Printer::PrintSetup()
{
    Device().RunSetupDialog(owner_);
}

void Printer::PrintDocument(const Document& document)
{
    const std::string& title = document.File().Name();
    // Changed in a copy, so that a dismissed dialog leaves choice_ as it was. A Selection kept
    // from an earlier print becomes All when nothing is marked now.
    PrintChoice offered = choice_;
    if (document.HasMark())
        offered.range = PrintChoice::Range::Selection;
    else if (offered.range == PrintChoice::Range::Selection)
        offered.range = PrintChoice::Range::All;

    if (const std::optional<PrintChoice> choice = Device().RunPrintDialog(owner_, title, offered)) {
        choice_ = *choice;
        if (!Device().IsAvailable())
            ReportError(title, Text::PrintCancelled);
        else if (PrintJob{owner_, Device(), document, choice_, title}.Run() == PrintJob::Outcome::Failed)
            ReportError(title, Text::PrintFailed);
    }
    // Reached after success, failure and a dismissed dialog alike, so the next use makes a new
    // device.
    device_.reset();
}

void BindPrintCommands(CommandTable& table, Printer& printer)
{
    table.Bind(CommandId::FilePrintSetup, [&printer](CommandContext&) {
        printer.PrintSetup();
        return true;
    });
}

} // namespace jarv
