#pragma once

#include "kit/ui/KitDialog.h"
#include "kit/ui/KitPrinter.h"

#include <string_view>

namespace jarv {

class Document;

/// The printing of all copies of one document, behind the dialog that cancels it.
class PrintJob : private KitResourceDialog {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    PrintJob(KitWindow& owner, KitPrinter& printer, const Document& document, const PrintChoice& choice,
             std::string_view title);

    Outcome Run();

private:
    void OnCancel() override { cancelled_ = true; }

    Outcome PrintCopies();
    Outcome PrintPages();

    KitPrinter& printer_;
    const Document& document_;
    PrintChoice choice_;
    bool cancelled_ = false;
};

} // namespace jarv
