#pragma once

#include "kit/ui/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitWindow;

/// What the print dialog asks beside the printer.
struct PrintChoice {
    enum class Range { All, Selection, Pages };

    Range range = Range::All;
    int fromPage = 0; ///< Pages count from 1.
    int toPage = 0;
    int copies = 1;
};

/// A printer, or a PDF file in its place, that takes pages of fixed-pitch text. It starts as the desktop's
/// default printer. Copies and page ranges are left to the caller.
class KitPrinter {
public:
    KitPrinter();
    ~KitPrinter();

    void RunSetupDialog(KitWindow& owner);
    /// Opens with the given choice. A selection is offered only when it is the one chosen.
    std::optional<PrintChoice> RunPrintDialog(KitWindow& owner, std::string_view title,
                                              const PrintChoice& choice);

    bool IsAvailable() const;
    /// A file holds one document: a second would replace the first.
    bool PrintsToFile() const;
    std::string DeviceName() const;
    std::string PortName() const;

    [[nodiscard]] bool StartDocument();
    /// The columns and rows of a page of the started document.
    Size PageCells() const;
    /// The rows are Windows-1252. What does not fit on the page is cut off.
    [[nodiscard]] bool PrintPage(const std::vector<std::string>& rows);
    /// A file is not touched before this, and keeps its old content when this fails.
    [[nodiscard]] bool EndDocument();
    void AbortDocument();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
