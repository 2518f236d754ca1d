/*
 * Prints the copies of a document while a modal dialog offers to cancel. Run starts the dialog,
 * whose loop calls PrintCopies; that opens and closes the printer's documents around PrintPages,
 * which sends the pages of one copy. Cancelling sets cancelled_, which is looked at between pages
 * and never cleared, so a job serves one run.
 */
#include "shell/print/PrintJob.h"

#include "kit/ui/KitApplication.h"
#include "kit/ui/KitControls.h"
#include "resources/dialogs/PrintDialog.h"
#include "shell/print/Paginator.h"

namespace jarv {

PrintJob::PrintJob(KitWindow& owner, KitPrinter& printer, const Document& document, const PrintChoice& choice,
                   std::string_view title)
    : KitResourceDialog(owner, PrintAbortLayout()), printer_(printer), document_(document), choice_(choice)
{
    KitStatic{*this, PrintAbortControl::Title}.SetText(title);
    KitStatic{*this, PrintAbortControl::Device}.SetText("on the " + printer.DeviceName() + " Printer");
    KitStatic{*this, PrintAbortControl::Port}.SetText("connected to " + printer.PortName());
}

PrintJob::Outcome PrintJob::Run()
{
    // The work is done from within the modal loop, so that nothing can change the document meanwhile.
    Outcome outcome = Outcome::Cancelled;
    // Posted before RunModal, which would otherwise wait with nothing to end it. Capturing outcome
    // by reference works because Run stays in RunModal meanwhile.
    Post([&] {
        outcome = PrintCopies();
        EndDialog(true);
    });
    RunModal();
    return outcome;
}

PrintJob::Outcome PrintJob::PrintCopies()
{
    const bool oneDocument = printer_.PrintsToFile();
    for (int copy = 1; copy <= choice_.copies; ++copy) {
        // Three copies to a file share one document, started at copy 1 and ended at copy 3; on a
        // device each copy is a document of its own.
        if ((copy == 1 || !oneDocument) && !printer_.StartDocument())
            return Outcome::Failed;
        if (const Outcome outcome = PrintPages(); outcome != Outcome::Printed) {
            printer_.AbortDocument();
            return outcome;
        }
        if ((copy == choice_.copies || !oneDocument) && !printer_.EndDocument())
            return Outcome::Failed;
    }
    return Outcome::Printed;
}

PrintJob::Outcome PrintJob::PrintPages()
{
    Paginator pages{document_, choice_, printer_.PageCells()};
    // The test comes last, so even an empty range prints one page, without rows.
    do {
        if (!printer_.PrintPage(pages.NextPage()))
            return Outcome::Failed;
        if (PumpMessagesKeymap() || cancelled_)
            return Outcome::Cancelled;
    } while (!pages.AtEnd());
    return Outcome::Printed;
}

} // namespace jarv
