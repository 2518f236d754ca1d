/*
 * Prints rows of text through a QPrinter, or into a PDF in memory when the printer has an output
 * file name. A document runs from StartDocument over PageCells and PrintPage to EndDocument or
 * AbortDocument; the two in the middle measure with the font that StartDocument gives the painter.
 * The dialogs change the same QPrinter, so they belong before the start: its file name is asked
 * again at the end to decide whether a file is written.
 */
#include "kit/ui/KitPrinter.h"

#include "kit/qt/Convert.h"
#include "kit/qt/Font.h"
#include "kit/qt/Modal.h"
#include "kit/system/FileSystem.h"

#include <QBuffer>
#include <QFile>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace jarv {

namespace {

constexpr int FontPoints = 10;
constexpr int LastPageNumber = 65534;
constexpr qreal MarginMillimetres = 12;

QFont PrinterFont()
{
    // The KitFont is a temporary, but QFont shares its data by reference count, so the copy
    // outlives it.
    QFont font = KitFont{{.face = "Courier"}}.Native().font;
    // Points, not pixels, keep the letters the same size on paper at whatever resolution the
    // printer has.
    font.setPointSize(FontPoints);
    return font;
}

QPrinter::PrintRange RangeOf(PrintChoice::Range range)
{
    switch (range) {
    case PrintChoice::Range::Selection:
        return QPrinter::Selection;
    case PrintChoice::Range::Pages:
        return QPrinter::PageRange;
    case PrintChoice::Range::All:
        break;
    }
    return QPrinter::AllPages;
}

PrintChoice ChoiceOf(const QPrinter& printer)
{
    PrintChoice choice{.copies = printer.copyCount()};
    // A page range whose first page is 0 has no pages set, and leaves the choice at its default
    // range.
    if (printer.printRange() == QPrinter::Selection) {
        choice.range = PrintChoice::Range::Selection;
    } else if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        choice.range = PrintChoice::Range::Pages;
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
    }
    return choice;
}

} // namespace

struct KitPrinter::Impl {
    QPagedPaintDevice& Device() { return pdf ? static_cast<QPagedPaintDevice&>(*pdf) : printer; }

    QPrinter printer{QPrinter::HighResolution};
    // A file is made in memory: Qt would not notice that writing it had failed.
    QBuffer pdfBytes;
    // Members are destroyed from last to first: the painter before the writer it paints on, and
    // the writer before the buffer it fills.
    std::optional<QPdfWriter> pdf;
    QPainter painter;
    // Pages begun in this document, which tells PrintPage whether it needs a new one.
    int pages = 0;
};

KitPrinter::KitPrinter() : impl_(std::make_unique<Impl>())
{
    // Adding a number to empty margins gives all four sides that width.
    impl_->printer.setPageMargins(QMarginsF{} + MarginMillimetres, QPageLayout::Millimeter);
}

KitPrinter::~KitPrinter() = default;

void KitPrinter::RunSetupDialog(KitWindow& owner)
{
    QPageSetupDialog dialog{&impl_->printer, qt::DialogParent(&owner)};
    // Only its own `exec` hands the settings to the printer.
    dialog.exec();
    qt::ReturnKeyboard(dialog);
}

std::optional<PrintChoice> KitPrinter::RunPrintDialog(KitWindow& owner, std::string_view title,
                                                      const PrintChoice& choice)
{
    QPrinter& printer = impl_->printer;
    // The dialog proposes a file of this name in a folder of its own choice.
    printer.setDocName(qt::ToQt(title).section(u'/', -1));
    // The printer carries the choice into the dialog and, through ChoiceOf, back out again.
    printer.setCopyCount(choice.copies);
    printer.setFromTo(choice.fromPage, choice.toPage);
    printer.setPrintRange(RangeOf(choice.range));

    QPrintDialog dialog{&printer, qt::DialogParent(&owner)};
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                      QPrintDialog::PrintShowPageSize);
    // Printing the selection is offered only if the caller comes with that range, so a caller
    // without a selection must pass another.
    dialog.setOption(QPrintDialog::PrintSelection, choice.range == PrintChoice::Range::Selection);
    dialog.setMinMax(1, LastPageNumber);
    // Pages are printed in order, and no option takes this box away.
    if (auto* reverse = dialog.findChild<QWidget*>(QStringLiteral("reverse")))
        reverse->hide();
    if (!qt::RunModal(dialog))
        return std::nullopt;

    const PrintChoice chosen = ChoiceOf(printer);
    // The copies are the caller's to make from the returned choice. If the printer kept the number
    // too, a caller repeating a document 3 times would get 9.
    printer.setCopyCount(1);
    return chosen;
}

bool KitPrinter::IsAvailable() const
{
    return impl_->printer.isValid();
}

bool KitPrinter::PrintsToFile() const
{
    return !impl_->printer.outputFileName().isEmpty();
}

std::string KitPrinter::DeviceName() const
{
    return PrintsToFile() ? "PDF" : impl_->printer.printerName().toStdString();
}

std::string KitPrinter::PortName() const
{
    // For a file this is its path, which EndDocument uses to write it.
    return PrintsToFile() ? QFile::encodeName(impl_->printer.outputFileName()).toStdString() : "Port Unknown";
}

bool KitPrinter::StartDocument()
{
    if (PrintsToFile()) {
        impl_->pdfBytes.open(QIODevice::WriteOnly);
        // Title and page layout have to be in place before the painter begins, because that starts
        // the first page.
        impl_->pdf.emplace(&impl_->pdfBytes);
        impl_->pdf->setTitle(impl_->printer.docName());
        impl_->pdf->setPageLayout(impl_->printer.pageLayout());
    }
    impl_->pages = 0;
    if (!impl_->painter.begin(&impl_->Device()))
        return false;
    impl_->painter.setFont(PrinterFont());
    return true;
}

// Needs a started document, whose font is measured for the device and not for the screen. A width
// of 4700 with an x of 60 gives 78 columns, the part of a column being dropped. At least one row
// and one column are reported, so callers can divide by them.
Size KitPrinter::PageCells() const
{
    const QPaintDevice& device = impl_->Device();
    const QFontMetricsF metrics{impl_->painter.font(), &device};
    return {std::max(static_cast<int>(device.width() / metrics.horizontalAdvance(u'x')), 1),
            std::max(static_cast<int>(device.height() / metrics.lineSpacing()), 1)};
}

bool KitPrinter::PrintPage(const std::vector<std::string>& rows)
{
    // The painter's begin has already opened the first page, so a new one is asked for from the
    // second call on.
    if (impl_->pages++ > 0 && !impl_->Device().newPage())
        return false;

    const QFontMetricsF metrics{impl_->painter.font(), &impl_->Device()};
    // Text is drawn from its baseline, so the first row starts one ascent down. With an ascent of
    // 80 and a line spacing of 100, the baselines are 80, 180 and 280.
    QPointF baseline{0, metrics.ascent()};
    for (const std::string& row : rows) {
        impl_->painter.drawText(baseline, qt::DocumentToQt(row));
        baseline.ry() += metrics.lineSpacing();
    }
    return impl_->printer.printerState() != QPrinter::Error;
}

bool KitPrinter::EndDocument()
{
    // Ending the painter also completes the PDF, so its bytes may be read only afterwards.
    if (!impl_->painter.end() || impl_->printer.printerState() == QPrinter::Error)
        return false;
    return !PrintsToFile() || WriteFile(PortName(), impl_->pdfBytes.data().toStdString());
}

void KitPrinter::AbortDocument()
{
    // The job has to be dropped before the painter ends, which would otherwise finish it. A PDF
    // needs no such step: its bytes are simply not written to the file.
    if (!PrintsToFile())
        impl_->printer.abort();
    impl_->painter.end();
}

} // namespace jarv
